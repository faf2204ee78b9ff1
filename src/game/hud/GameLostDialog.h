#pragma once

#include "game/widget/ModalLayer.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

using ZanvoGameContinue = void (*)();
using ZanvoGameLost = void (*)();

/// The continue dialog after the last life: counts down from 3, and revives the plane for a reborn card or ends the
/// run. The game manager's call-backs remove it.
class GameLostDialog : public ModalLayer {
public:
    static GameLostDialog* create() { return engine::create<GameLostDialog>(); }
    bool init();
    void onEnter() override;
    void onExit() override;

    void setGameContinueCallBack(ZanvoGameContinue callback);
    void setGameLostCallBack(ZanvoGameLost callback);

private:
    void addPictures();
    void addButtons();
    void per_dao_ji_shi() { dao_ji_shi(); }
    void dao_ji_shi();
    void nextSecond();
    void nextSecond_num_bg();
    void onGameOver();
    void backToHomePage();
    void on_btn_msg();
    void on_btn_close();
    void yuandifuhuo();
    void yuandifuhuo_delay();

    int m_bigNumber = 0;
    int m_flashNumber = 0;
    bool m_gameOver = false;
    ZanvoGameContinue m_onContinue = nullptr;
    ZanvoGameLost m_onLost = nullptr;
    engine::Menu* m_menu = nullptr;
    engine::Sprite* m_gameOverPicture = nullptr;
    engine::Sprite* m_bigDigit = nullptr;
    engine::Sprite* m_flashDigit = nullptr;
};
