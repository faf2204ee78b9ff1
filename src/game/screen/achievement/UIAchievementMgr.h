#pragma once

#include "engine/scene/Layer.h"
#include "game/data/Achievement.h"

/// The checks of the 25 achievements, which are static, and the layer that announces one when it is reached.
/// Every overlay layer holds an instance; only the one in the running scene shows pop-ups.
class UIAchievementMgr : public engine::Layer {
public:
    static UIAchievementMgr* create() { return engine::create<UIAchievementMgr>(); }

    /// Reports that an achievement may just have been reached. A first success is stored and announced.
    static void check_achievement(E_ACHIEVEMENT achievement);

    /// Obscured integers that the game manager zeroes when it loads a stage.
    static constexpr const char* kBombsInStageKey = "UIAchievement::bb_use_in_one_scene";
    static constexpr const char* kShieldsInStageKey = "UIAchievement::shield_use_in_one_scene";

    /// Campaign stages cleared in a row without losing a life. The game manager keeps these three.
    static inline int one_life_pass_scene_count = 0;
    static inline bool player_has_be_hit = false;
    static inline bool has_enemy_survival = false;
};
