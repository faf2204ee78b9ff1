#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/combat/WeaponBase.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

class PlaneAction;
struct ConfigPlayerAnimation;

/// The requests of `PlaneBase::playAnimation`, which can be combined.
namespace PlaneLook {
enum : int {
    Normal = 0x1,
    BankLeft = 0x2,
    BankRight = 0x4,
    BlinkOn = 0x8,
    BlinkOff = 0x10,
    TintOn = 0x20,
    TintOff = 0x40,
    Turn = 0x80,
    RedFlashOn = 0x100,
    RedFlashOff = 0x200,
    Broken = 0x400,
    Enter = 0x800,
};
} // namespace PlaneLook

/// The frame sequences of a plane's body and, from `Blink` on, the effects that run beside them.
enum class PlanePose {
    Normal = 0,
    BankLeft = 1,
    LeftToCentre = 2,
    LeftToRight = 3,
    BankRight = 4,
    RightToCentre = 5,
    RightToLeft = 6,
    Broken = 7,
    Enter = 8,
    Turn = 9,
    Blink = 10,
    Tint = 11,
    RedFlash = 12,
};

/// The base of the player's, wing and called-in planes. The layer stays at the origin and places its body, shadow
/// and weapons.
class PlaneBase : public engine::Layer {
public:
    static constexpr int kMaxWeapons = 16;
    static constexpr std::size_t kMaxOutlinePoints = 10;

    ~PlaneBase() override;

    /// Reaches every weapon too.
    virtual void setOwnerId(int ownerId);
    /// Tests the bullet against the outline; the crossing goes to `out`.
    virtual bool collisionDetect(BulletBase* bullet, engine::Vec2& out);

    /// The shadow may live under any parent; the plane detaches it when it dies.
    virtual void addShadowTo(engine::Node* parent, int z);
    virtual void setShadowVisible(bool visible);
    virtual void deleteShadowFrom();

    /// Builds the body and poses of `m_planeType`. False, with a log line, when its record or a frame is missing.
    virtual bool initAnimation();
    /// Adds the frames of a plane type, if they are not yet, and returns the name of their picture.
    static std::string loadSheet(int planeType);

    virtual float getPosX() const { return m_planePosition.x; }
    virtual float getPosY() const { return m_planePosition.y; }
    engine::Vec2 getPlanePosition() const { return {getPosX(), getPosY()}; }

    using Layer::getPosition;
    using Layer::setPosition;
    /// Places the body, the shadow and the weapons.
    void setPosition(float x, float y) override;
    void getPosition(float* x, float* y) const override;

    /// Turns the body and the weapons to face `angle`, in degrees counter-clockwise from +x.
    void setRotate(float angle);

    /// Carries out `PlaneLook` requests. One that needs a pose this plane lacks ends the call.
    void playAnimation(int looks);
    void resetAnimation();
    void playAction(PlanePose pose);
    using Layer::stopAction;
    /// Only the effects can be stopped.
    void stopAction(PlanePose pose);

    /// Replaces the weapon under `key`, 0 to 15. Anything else is logged and refused.
    void addWeapon(int key, WeaponBase* weapon, const engine::Vec2& offset);
    void deleteWeapon(int key);
    /// Null when the key is empty.
    WeaponBase* getWeapon(int key) const;
    void startFire(int key);
    void stopFire(int key);

    int getOwnerId() const { return m_ownerId; }
    int getPlaneType() const { return m_planeType; }
    /// The `PlaneLook`s in force.
    int getAnimationState() const { return m_animationState; }
    engine::Sprite* getBody() const { return m_body.get(); }
    engine::Sprite* getShadow() const { return m_shadow.get(); }

protected:
    using FrameList = std::vector<engine::RefPtr<engine::SpriteFrame>>;

    /// Points 0-1, 2-3 and so on, relative to the position; an odd one out is joined to the position.
    /// Those past `kMaxOutlinePoints` are ignored.
    void setOutline(std::span<const engine::Vec2> points);
    /// Makes the blink, tint and red flash for `m_body`.
    void buildEffects();

    int m_statusFlags = 0;
    int m_planeType = -1;
    int m_ownerId = 0;
    int m_maxBlood = -1;
    int m_blood = -1;
    bool m_collidable = true;
    float m_moveSpeed = 0;
    engine::Vec2 m_velocity;
    engine::Vec2 m_planePosition;
    int m_animationState = 0;
    engine::RefPtr<engine::Sprite> m_body;
    engine::RefPtr<engine::Sprite> m_shadow;
    std::map<PlanePose, FrameList> m_poses;
    std::map<PlanePose, engine::RefPtr<engine::Action>> m_effects;
    std::map<int, engine::RefPtr<WeaponBase>> m_weaponDic;
    std::array<engine::Vec2, kMaxWeapons> m_weaponOffsets{};
    float m_collisionRadius = 0;
    std::vector<Segment> m_outline; ///< Relative to the position.

private:
    bool buildPoses(const ConfigPlayerAnimation& ranges);
    void runBodyAnimation();
    /// False when the plane lacks `needed`.
    bool changePose(PlanePose needed, PlanePose played, int look);
    void switchEffects(int looks);

    engine::RefPtr<PlaneAction> m_animation;
};
