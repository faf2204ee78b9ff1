#pragma once

#include "game/combat/BarrageBase.h"

#include <optional>
#include <vector>

struct BarrageRule;

/// The firing pattern of an enemy's or a boss's gun: a delay, then bursts of shots with waits between them.
class BarrageNpc : public BarrageBase {
public:
    /// Null, with a log line, without a rule, for a bullet that has no picture, or for an absurd fan.
    static BarrageNpc* create(const BarrageRule* rule);

    using BarrageBase::init;
    bool init(const BarrageRule& rule);

    void setRepeatIntervalTime(float seconds) { m_repeatInterval = seconds; }
    /// The seconds from one restart to the next, given a rest between cycles; none for an endless barrage.
    std::optional<float> cycleTime(float rest) const;

    /// Also tells the gun whether to aim, and how fast to turn.
    void blindWeapon(WeaponBase* weapon) override;
    void update(float dt) override;
    void fireBarrage(float direction, engine::Vec2 muzzle) override;

private:
    enum State : int { FirstDelay = 0, Firing, BetweenBursts, CycleOver };

    struct Split {
        float time;
        int type;
    };
    struct SlowDown {
        int distance;
        int startSpeed;
    };

    /// The delays, bursts and shots of a cycle.
    void readCadence(const BarrageRule& rule);
    /// Whether and how the gun aims, turns and swings.
    void readAiming(const BarrageRule& rule);
    /// What the bullets do once fired: split, slow down, change speed.
    void readBulletEffects(const BarrageRule& rule);
    void turnToNextAngle();
    void startBurst();
    void shoot();
    void endBurst();
    void endCycle();
    void armEffects(BulletBase& bullet) const;

    float m_repeatInterval = 0;
    std::vector<float> m_aimAngles;
    std::size_t m_aimCursor = 0;
    std::optional<Split> m_split;
    std::optional<SlowDown> m_slowDown;
    float m_speedScaleStep = 0; ///< Above 0 when it applies.
    int m_shotsFired = 0;       ///< In this burst.
    int m_fanCount = 0;
    float m_fanStep = 0;
};
