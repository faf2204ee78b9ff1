#pragma once

#include "engine/scene/Layer.h"
#include "game/data/Achievement.h"

/// The checks of the 25 achievements, which are static, and the layer that announces one when it is reached.
/// Every overlay layer holds an instance; only the one in the running scene shows pop-ups, and of several
/// achievements reached at once it shows the last.
class UIAchievementMgr : public engine::Layer {
public:
    static UIAchievementMgr* create() { return engine::create<UIAchievementMgr>(); }

    /// Reports that an achievement may just have been reached. A first success is stored and announced.
    /// For the three achievements that count revives, bombs and shields, each call counts one.
    static void check_achievement(E_ACHIEVEMENT achievement);

    void onEnter() override;
    void onExit() override;

    /// Campaign stages cleared in a row without losing a life. The game manager keeps these three.
    static inline int one_life_pass_scene_count = 0;
    static inline bool player_has_be_hit = false;
    static inline bool has_enemy_survival = false;

private:
    void showDialog(int achievement);
    void showDialogDelay();
    int freeSlot() const;

    E_ACHIEVEMENT m_pending = E_ACHIEVEMENT_PASS_STAGE_1;
};
