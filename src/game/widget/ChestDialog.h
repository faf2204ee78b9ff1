#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

enum class ChestReward {
    RebornCard = 1,
    OneShield,
    TwoShields,
    ThreeShields,
    OneBomb,
    TwoBombs,
    ThreeBombs,
    Coins500,
    Coins2000,
    Parts20,
    Parts50,
    Parts100,
    Parts200,
};

/// The reward chest of the settlement and the store. It swallows every touch, and removes itself after its last draw.
/// It only shows rewards: the caller grants them, with `do_get_chest`.
class ChestDialog : public engine::Layer {
public:
    using DrawCallback = std::function<void(ChestReward)>;
    using CloseCallback = std::function<void()>;

    /// Hidden until it is opened. `onDraw` runs at each tap, `onClose` before the board goes; both may be empty.
    static ChestDialog* create(DrawCallback onDraw = {}, CloseCallback onClose = {});
    bool init(DrawCallback onDraw, CloseCallback onClose);

    /// Waits for `count` taps, under the first header picture for `header` 0, else under the second.
    void openBoardWithCount(int header, int count);
    /// Plays the draw of a reward that the caller has drawn.
    void openBoardAtShop(ChestReward reward);
    int getDrawsLeft() const { return m_drawsLeft; }

    /// Reseeds the random generator from the clock.
    static ChestReward drawSomeThing();
    /// A value that is no reward grants nothing.
    static void do_get_chest(ChestReward reward);
    static std::string makeTips(ChestReward reward);

    bool touchBegan(const engine::Touch&) override { return true; }
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Phase { Waiting, Drawing };

    void showStatus(Phase phase, int draws);
    void on_box_click();
    void playDrawAction(ChestReward reward);
    void openActionCallFuncN();
    void changeChestCallFuncN();

    int m_drawsLeft = 0;
    bool m_tapsAllowed = true;
    engine::Sprite* m_header = nullptr;
    engine::Sprite* m_number = nullptr;
    engine::Sprite* m_tapHint = nullptr;
    engine::Sprite* m_box = nullptr;
    engine::Label* m_rewardText = nullptr;
    DrawCallback m_onDraw;
    CloseCallback m_onClose;
};
