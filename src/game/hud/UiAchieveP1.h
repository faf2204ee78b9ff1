#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class AtlasLabel;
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
    engine::AtlasLabel* addNumber(const char* atlas, float y);
    void InitNumViewAnddoVantagesAction();
    void onVantagesActionEnd();
    void doStarAction(int stars);
    void dropStar(int index);
    void burstSparkles(int index);
    static void stamp(engine::Node& node, float delay, int sound, engine::Vec2 place);
    static void playStarSoundEffect(int index);
    void showChestDialog();
    void runFlyOutAnim();
    void doFlyOut();
    void notify_parent_unshowUiAchieveP1();

    engine::AtlasLabel* m_scoreLabel = nullptr;
    engine::AtlasLabel* m_coinLabel = nullptr;
    bool m_countUpFinished = false;
    int m_stars = 0;
    float m_flyOutOffset = 0;
};
