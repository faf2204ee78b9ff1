#pragma once

#include "game/hud/StatusBar.h"
#include "game/widget/BKNumberLabels.h"

class PlayerBase;

namespace engine {
class AtlasLabel;
class MenuItem;
class NineSlice;
class RadialProgress;
class Sprite;
} // namespace engine

/// The display of the campaign and the boss mode: blood, lives and pause along the top; coins, hits and the buttons
/// for bomb, charged shot and shield down one side. NormalGamePanelLayout.cpp builds the widgets.
class NormalGamePanel : public StatusBar {
public:
    /// Null when its sheet is not loaded or its digits are missing.
    static NormalGamePanel* create() { return engine::create<NormalGamePanel>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;

    void setHitCurrent(int hits) override;
    void do_fly_in_anim() override;
    int getCoinCurrent() const override;
    void clearCoinCurrent() override;
    float getXuliMax() const override { return m_chargeCapacity; }
    float getXuliCurrent() const override { return m_charge; }
    void setXuliCurrent(float charge) override;
    void on_pressed_btn_xuli_delay() override;
    void setXuliMax(float capacity) override;
    void HideBar() override { setVisible(false); }
    void UnhideBar() override { setVisible(true); }
    void IncreaseBbCount() override;
    void addShieldCount(int shields) override { m_shieldCount += shields; }
    void updateCoinCurrent() override;
    void pressPauseButtom() override { showPause(); }
    void pressResumeButtom() override;
    void on_btn_ok() override;
    void resetPlaneLifeCountDot() override;
    void setKM(int) override {}
    void show_best_line() override {}
    void setAutoXuli() override { m_autoCharge = true; }
    void unsetAutoXuli() override { m_autoCharge = false; }
    void reset_best_line() override {}

    /// Pushes the pause menu's scene.
    virtual void showPause();

    int getShieldCount() const { return m_shieldCount; }
    int getBombCount() const { return m_bombCount; }

protected:
    /// In place of the one before. False when the frame is missing.
    bool setInfoBox(const char* frame);
    BKNumberLabels* createHitDigits();
    static void showCount(BKNumberLabels& counter, int count);
    void pushPauseScene(engine::Layer* menu);

    engine::Layer* m_leftColumn = nullptr;
    engine::Sprite* m_buttonBackdrop = nullptr;
    engine::Sprite* m_bloodBackdrop = nullptr;
    engine::Sprite* m_bloodBar = nullptr;
    engine::Sprite* m_lifeCount = nullptr;
    engine::Sprite* m_chargeGlow = nullptr;
    engine::RadialProgress* m_chargeGauge = nullptr;
    engine::NineSlice* m_infoBox = nullptr;
    engine::AtlasLabel* m_bombLabel = nullptr;
    engine::AtlasLabel* m_shieldLabel = nullptr;
    engine::MenuItem* m_bombButton = nullptr;
    engine::MenuItem* m_chargeButton = nullptr;
    engine::MenuItem* m_shieldButton = nullptr;
    engine::MenuItem* m_pauseButton = nullptr;
    engine::RefPtr<BKNumberLabels> m_hitCounter;

private:
    bool initBatchNode();
    bool initMenu();
    void fitInfoBox(int coins);
    engine::AtlasLabel* addCountLabel(engine::Vec2 position);
    void followButtonSide();

    void updateButtons(const PlayerBase& player);
    void setBloodMax(int blood) { m_bloodMax = blood; }
    void setBloodCurrent(int blood);
    void setCurrentBBCount(int bombs);
    void showStoredItems();

    bool isRunOver() const;
    void on_xu_li_enable();
    void on_pressed_pause();
    void on_pressed_btn_xuli();
    void on_pressed_btn_xuli_delay_dt() { on_pressed_btn_xuli(); }
    void on_pressed_btn_dz();
    void on_pressed_btn_shield();

    engine::Layer* m_topBar = nullptr;
    engine::SpriteBatch* m_topBatch = nullptr;
    engine::SpriteBatch* m_columnBatch = nullptr;
    engine::Sprite* m_bombPicture = nullptr;
    engine::RefPtr<BKNumberLabels> m_coinCounter;
    engine::Rect m_bloodBarRect;

    bool m_playerFound = false;
    int m_planeIndex = -1;
    int m_shieldCount = 0;
    int m_bombCount = 0;
    int m_blood = -1;
    int m_bloodMax = 0;
    float m_charge = 0;
    float m_chargeCapacity = 100;
    bool m_autoCharge = false;
    bool m_paused = false;
    bool m_buttonsOnRight = false;
    float m_shieldBounceTime = 0;
    float m_bombBounceTime = 5; ///< Already due, so that an empty bomb button bounces on the first frame.
};
