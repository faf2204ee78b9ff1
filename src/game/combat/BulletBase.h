#pragma once

#include "engine/scene/Sprite.h"
#include "game/combat/Owner.h"
#include "game/combat/SlowingPhase.h"
#include "game/util/GeometryUtil.h"

#include <string>

/// The base of every bullet: a sprite that moves itself when the registry (`BarrageMgr`) updates it, and carries
/// what the collision pass needs. Angles are degrees counter-clockwise from +x; speeds are px/s.
class BulletBase : public engine::Sprite {
public:
    /// Fills `into` with everything but the position and returns it, valid and with its effects rewound.
    /// For null it makes a new, already autoreleased bullet: an override passes `newBullet<OwnClass>()` on.
    virtual BulletBase* copy(BulletBase* into);

    /// The bullet's looping animation. Null is logged and changes nothing.
    virtual void setAction(engine::Action* action);
    /// Restarts the animation; the registry calls it when the bullet is added.
    virtual void startAction();

    /// Turns the sprite and the collision segment to face `angle`. The velocity is not touched.
    virtual void setRotate(float angle);
    virtual float getRotate() const;

    /// Against a segment of two points in scene coordinates; the crossing goes to `out`.
    virtual bool CollisionDetect(const engine::Vec2* segment, engine::Vec2& out);
    /// Against a circle, whose centre goes to `out`.
    virtual bool CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out);
    /// The collision segment in scene coordinates.
    Segment getCollisionArea() const;

    void update(float dt) override;

    void setSpeedWithAngle(int degrees, float speed);
    /// The zero vector points straight down, here and below.
    void setSpeedWithVector(float dx, float dy, float speed);
    void setAccWithAngle(int degrees, float magnitude);
    void setAccWithVector(float dx, float dy, float magnitude);
    void moveOffset(float dx, float dy, float distance);
    /// Sends the bullet back vertically, `factor` times as fast.
    void reverseSpeedEx(float factor);

    /// After `time` seconds the bullet bursts into a ring of copies.
    void setSplitEffect(float time, float type);
    /// The bullet leaves at `startSpeed` and returns to its present speed over `distance`.
    void setReduceEffect(float distance, float startSpeed);

    /// An invalid bullet takes part in no collision and is removed by the registry.
    void setVaild(bool valid) { m_valid = valid; }
    bool getVaild() const { return m_valid; }
    void setOwnerId(int ownerId) { m_ownerId = ownerId; }
    int getOwnerId() const { return m_ownerId; }
    /// The registry's list that holds the bullet, which its splinters join too. Set by the registry.
    void setGroup(BulletGroup group) { m_group = group; }
    void setPower(int power) { m_power = power; }
    int getPower() const { return m_power; }
    /// Whether a hit counts in the stage's hit counter.
    void setHitFlag(bool counts) { m_hitFlag = counts; }
    bool getHitFlag() const { return m_hitFlag; }
    /// The time scale of motion and spin.
    void setSpeedScale(float scale) { m_speedScale = scale; }
    float getSpeedScale() const { return m_speedScale; }
    /// The energy field that slows this bullet. Only good for comparing: it may be gone.
    void setSlowingField(const BulletBase* field) { m_slowingField = field; }
    const BulletBase* getSlowingField() const { return m_slowingField; }

    /// A persistent player bullet survives its hits and is updated outside the window too.
    bool isPersistent() const { return m_persistent; }
    int getKind() const { return m_kind; }
    float getSpeed() const { return m_speed; }
    const engine::Vec2& getVelocity() const { return m_velocity; }
    const std::string& getTextureName() const { return m_textureName; }

protected:
    /// An autoreleased, empty bullet for `copy` to fill.
    template <typename Bullet>
    static Bullet* newBullet()
    {
        return engine::make<Bullet>();
    }

    /// Sets the collision segment, as drawn (pointing up), and its turned copy.
    void setCollisionSegment(engine::Vec2 from, engine::Vec2 to);
    /// Adds `overlay` as a child, centred, and keeps it in `m_overlay`.
    void setOverlay(engine::Sprite* overlay);

    int m_ownerId = kEnemyOwner;
    bool m_valid = true;
    bool m_persistent = false;
    int m_power = 0;
    std::string m_textureName; ///< The image of the bullet's frame; the registry keys its batches by it.
    int m_kind = -1;
    float m_speed = 0;
    bool m_hitFlag = true;
    float m_spriteRotation = 0; ///< Degrees clockwise from up.
    float m_spin = 0;           ///< Degrees per second.
    float m_speedScale = 1;
    engine::Vec2 m_velocity;
    float m_accelerationMagnitude = 0;
    engine::Vec2 m_acceleration;
    int m_extent = -1; ///< A size for the subclass's own use.
    Segment m_segment{};
    Segment m_turnedSegment{}; ///< What the collision tests use, offset by the position.
    engine::Sprite* m_overlay = nullptr;
    engine::RefPtr<engine::Action> m_action;
    float m_life = 0; ///< Seconds in flight.

private:
    struct Split {
        bool armed = false;
        float time = 0;
        int type = 0;
    };

    void copyLookTo(BulletBase& into) const;
    void move(float dt);
    void spin(float dt);
    void slowDown(float dt);
    void splitByType(int type);

    const BulletBase* m_slowingField = nullptr;
    BulletGroup m_group = BulletGroup::Enemy;
    Split m_split;
    SlowingPhase m_reduce;
};
