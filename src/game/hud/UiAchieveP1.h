#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class TextNode;
}

/// The settlement of a cleared campaign stage. Creating it banks the run, once and for good; the board then counts up
/// coins and score, awards stars and the chest, leaves, and posts the notification on which the game manager goes on.
class UiAchieveP1 : public engine::Layer {
public:
    static UiAchieveP1* create() { return engine::create<UiAchieveP1>(); }
    bool init();

    void setNumCoin(int coins);
    void setNumCup(int score);
    /// Skips the count-up.
    bool touchBegan(const engine::Touch& touch) override;

    /// 0 until the stars are awarded.
    int getStarCount() const { return m_stars; }

private:
    void do_fade_in_anim();
    void init_bg_layer();
    engine::TextNode* addNumber(const char* atlas, float y);
    void InitNumViewAnddoVantagesAction();
    void onVantagesActionEnd();
    void doStarAction(int stars);
    void burstSparkles(int index);
    /// After `wait`, drops the node, which is placed above its rest, onto the board.
    static void stamp(engine::Node& node, float wait, int sound);
    static void playStarSoundEffect(int index);
    void showChestDialog();
    void chest_cb_continue();
    /// The board stays for `stay` seconds more.
    void runFlyOutAnim(float stay);
    void doFlyOut(float stay);
    void notify_parent_unshowUiAchieveP1();

    engine::TextNode* m_scoreLabel = nullptr;
    engine::TextNode* m_coinLabel = nullptr;
    bool m_countUpFinished = false;
    int m_stars = 0;
};
