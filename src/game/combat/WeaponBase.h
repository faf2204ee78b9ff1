#pragma once

#include "engine/scene/Sprite.h"
#include "game/combat/BarrageBase.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

class WeaponBase;

enum WeaponEvent {
    WEAPON_EVENT_FIRE_ON = 0,
    WEAPON_EVENT_SHOT = 1, ///< One volley from every muzzle.
    WEAPON_EVENT_FIRE_OFF = 2,
    WEAPON_EVENT_HIT = 3, ///< Hit, and still alive.
    WEAPON_EVENT_GRADE_UP = 4,
    WEAPON_EVENT_DESTROYED = 5, ///< Sent only by a weapon that has a `Destroyed` animation.
};

using WeaponEventHandler = std::function<void(WeaponEvent, WeaponBase*)>;

enum class WeaponAnimation { Idle = 1, FireOn = 2, Shot = 4, FireOff = 8, GradeUp = 16, Destroyed = 32 };

/// The base of every gun. Its barrage decides when it shoots. Directions are degrees counter-clockwise from +x.
class WeaponBase : public engine::Sprite {
public:
    static constexpr std::size_t kMaxMuzzles = 16;
    static constexpr std::size_t kMaxOutlinePoints = 12;

    virtual void setGrade(int grade);
    /// Binds and keeps `barrage`. Null is logged and leaves none bound.
    virtual void setBarrage(BarrageBase* barrage);
    /// Turns the picture and the muzzles.
    virtual void setFireDirection(float direction);
    virtual void startFire();
    virtual void restartFire();
    virtual void stopFire();

    /// Shape tests without damage, against a segment of two points or a circle. False once destroyed.
    virtual bool calculateCross(const engine::Vec2* segment, engine::Vec2& out);
    virtual bool calculateCross(const engine::Vec2& centre, float radius, engine::Vec2& out);
    /// A hit costs the bullet's power in life and is reported. The caller spends the bullet.
    virtual bool collisionDetect(BulletBase* bullet, engine::Vec2& out);

    virtual void changeFireRhythm(float factor);
    /// Called by a barrage to shoot from every muzzle.
    virtual void fireBarrage(BarrageBase* barrage);

    /// Runs the barrage and the turn or swing, only while active and firing.
    void update(float dt) override;

    using Sprite::getPosition;
    using Sprite::setPosition;
    /// Firing and collisions are relative to the position given here.
    void setPosition(float x, float y) override;
    void getPosition(float* x, float* y) const override;

    /// Turns to `angle` the short way round, at `speed` degrees per second.
    void rotateTo(float angle, float speed);
    /// Sweeps for ever between the present direction and twice `amplitude` above (`up`) or below it.
    void swingBy(bool up, float amplitude, float speed);

    /// These reach the prototypes of the bound barrage too.
    void setOwnerId(int ownerId);
    void setHitFlag(bool counts);

    /// Null is logged and changes nothing.
    void setAnimation(WeaponAnimation type, engine::Action* action);
    /// Reports the type's event, then restarts its action if it has one.
    void playAnimation(WeaponAnimation type);
    /// An empty handler is refused.
    void registerEventCallBack(WeaponEventHandler handler);

    /// The muzzles, turned to the fire direction, relative to the position.
    std::span<const engine::Vec2> getHoleList() const { return m_turnedMuzzles; }

    /// Active: false once destroyed.
    void setStatus(bool active) { m_status = active; }
    bool getStatus() const { return m_status; }
    void setAimFlag(bool aim) { m_aim = aim; }
    void setRotateSpeed(float speed) { m_turnSpeed = speed; }
    void setFireSound(int sound) { m_fireSound = sound; }
    int getGrade() const { return m_grade; }
    int getLife() const { return m_life; }
    int getOwnerId() const { return m_ownerId; }
    float getFireDirection() const { return m_fireDirection; }
    bool isFiring() const { return m_firing; }
    BarrageBase* getBarrage() const { return m_barrage.get(); }

protected:
    enum class RotationMode { Still, Turning, Swinging };

    /// Offsets as drawn for the art angle; they are not turned until the direction next changes.
    /// Those past `kMaxMuzzles` are ignored.
    void setMuzzles(std::span<const engine::Vec2> muzzles);
    /// Collides by the segments of points 0-1, 2-3 and so on, not by radius. Those past `kMaxOutlinePoints` are
    /// ignored.
    void setOutline(std::span<const engine::Vec2> points);

    int m_life = 0;
    bool m_status = true;
    int m_ownerId = kEnemyOwner;
    int m_grade = 0;
    RotationMode m_rotationMode = RotationMode::Still;
    bool m_aim = false;
    float m_artAngle = GeometryUtil::kUp; ///< Where the picture points.
    float m_fireDirection = GeometryUtil::kUp;
    float m_turnLeft = 0;
    float m_turnSpeed = 0;
    std::vector<engine::Vec2> m_muzzles;
    std::vector<engine::Vec2> m_turnedMuzzles;
    bool m_firing = false;
    int m_fireSound = -1;
    engine::Vec2 m_gunPosition;
    int m_collisionRadius = -1; ///< Without an outline; -1 cannot be hit.
    engine::RefPtr<BarrageBase> m_barrage;

private:
    struct Swing {
        bool up = false;
        float angle = 0;
        float speed = 0;
        float from = 0;
        float to = 0;
    };

    /// Starts firing through `begin`, which starts or restarts the barrage.
    void openFire(void (BarrageBase::*begin)());
    void turn(float dt);
    void swing(float dt);
    void report(WeaponEvent event);
    void stopAnimation(WeaponAnimation type);
    bool isHitBy(BulletBase& bullet, engine::Vec2& out) const;

    Swing m_swing;
    bool m_segmentMode = false;
    std::vector<Segment> m_outline;
    WeaponAnimation m_animationType = WeaponAnimation::Idle;
    std::map<WeaponAnimation, engine::RefPtr<engine::Action>> m_animations;
    WeaponEventHandler m_eventHandler;
};
