#pragma once

#include <string>

enum class BossKind { Crab, Uboat, Hawk };

/// The colour of a boss's pictures on a stage where it returns.
enum class BossTint { None, Magenta, Yellow };

/// The boss of one stage. It depends on nothing else, so that the content builder can check its files against it.
struct BossStage {
    /// What a campaign boss leaves. The bombs and shields fall one time in two.
    struct Reward {
        int coins;
        float radius;
        int bombs;
        int shields;
    };

    int stage;
    BossKind kind;
    int firstRule; ///< The number of the first form's rule file; a second form has the next.
    int forms;
    float walkFactor; ///< The pixels per millisecond by which the land carries a crab down.
    Reward reward;
    BossTint tint; ///< In the campaign only, as is wading: boss mode shows each boss as it first came.
    bool wades;    ///< A crab splashes through the water instead of leaving prints.
};

inline constexpr BossStage kBossStages[] = {
    {0, BossKind::Crab, 0, 1, 0.065f, {100, 100, 1, 0}, BossTint::None, false},
    {1, BossKind::Uboat, 2, 1, 0, {120, 100, 0, 1}, BossTint::None, false},
    {3, BossKind::Crab, 4, 1, 0.08f, {160, 100, 0, 1}, BossTint::None, false},
    {5, BossKind::Hawk, 5, 2, 0, {200, 300, 1, 1}, BossTint::None, false},
    {7, BossKind::Crab, 7, 2, 0.052f, {350, 300, 1, 1}, BossTint::Magenta, false},
    {8, BossKind::Uboat, 9, 2, 0, {400, 300, 1, 1}, BossTint::Magenta, false},
    {11, BossKind::Hawk, 11, 2, 0, {550, 300, 5, 5}, BossTint::Magenta, false},
    {13, BossKind::Uboat, 13, 2, 0, {810, 300, 2, 2}, BossTint::Yellow, false},
    {16, BossKind::Hawk, 15, 2, 0, {1140, 300, 3, 5}, BossTint::Yellow, false},
    {17, BossKind::Crab, 17, 2, 0.08f, {1250, 300, 20, 20}, BossTint::Yellow, true},
};

/// Null for a stage without a boss.
constexpr const BossStage* findBossStage(int stage)
{
    for (const BossStage& boss : kBossStages) {
        if (boss.stage == stage)
            return &boss;
    }
    return nullptr;
}

inline std::string bossRulePath(int number, bool bossMode)
{
    return (bossMode ? "rule/boss_mode/boss/" : "rule/boss/") + std::to_string(number) + "/rule.boss";
}
