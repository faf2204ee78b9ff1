#pragma once

#include "engine/scene/Node.h"

#include <span>

class BulletBase;
struct BarrageRule;
struct BossRule;
struct RapidBodyRule;
struct RapidMotionRule;
struct RapidPartRule;

/// One form of a boss, as the boss manager and the player's weapons see it, whatever its kind.
class BossBase : public engine::Node {
public:
    /// These copy the tables of the form's rule file, before the form is built from them.
    virtual void SetBoss(std::span<const BossRule> phases) = 0;
    virtual void SetRapidBody(const RapidBodyRule& rule) = 0;
    /// Adds one part.
    virtual void SetRapidPart(const RapidPartRule& rule) = 0;
    virtual void SetRapidMotion(const RapidMotionRule& rule) = 0;
    virtual void SetBarrage(std::span<const BarrageRule> rules) = 0;

    virtual void GetRapidBodyPosition(float* x, float* y) const = 0;
    virtual void SetRapidBodyPosition(float x, float y) = 0;
    /// The centre of the boss. The node itself stays at the origin.
    void getPosition(float* x, float* y) const override = 0;
    using Node::getPosition;

    /// The look under fire, and the normal one.
    virtual void ShotRapidBody() = 0;
    virtual void ShotRapidPart() = 0;
    virtual void UnshotRapidBody() = 0;
    virtual void UnshotRapidPart() = 0;

    /// The walking script, for a boss that has one.
    virtual void StartMotion() = 0;
    virtual void PauseMotion() = 0;
    virtual void ResumeMotion() = 0;

    virtual bool IsDead() const = 0;
    /// Takes all its life. Always true.
    virtual bool Kill() = 0;
    /// Takes life, down to 0, and starts at most one new phase.
    virtual void KillBlood(int damage) = 0;
    /// A hit does its damage and is written to `hit`. The caller spends the bullet.
    virtual bool CollisionDetect(BulletBase* bullet, engine::Vec2& hit) = 0;
    /// Removes the life bar, if it is still there.
    virtual void deleteBossLife() = 0;
    /// Where a line of two points crosses the boss, without damage.
    virtual bool calculateCross(const engine::Vec2* line, engine::Vec2& cross) = 0;
    /// Where aiming guns aim: the middle of a random segment of the outline.
    virtual void getAttackPoint(float* x, float* y) const = 0;
};
