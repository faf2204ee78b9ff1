/*
 * Manages the plane's escort: the wing planes and the shield. A formation is a table of stations
 * chosen by wing type; each wing plane is created, owned by the list, added as a child and then
 * sent to its station. A new formation or shield first removes the earlier one. Wing planes and
 * shield are held by counted references besides being children, so removal has to undo both.
 */
#include "game/player/PlayerBase.h"

#include "engine/core/Log.h"
#include "game/data/PlaneType.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/player/PlaneParts.h"
#include "game/player/shield/ShieldItem.h"
#include "game/player/wing/WingPlane.h"
#include "game/player/wing/WingSwing.h"

namespace {

constexpr int kShieldZ = 100;
constexpr int kSparkOdds = 100;

constexpr float kPairSpeed = 400;

constexpr float kRingRadius = 150;
constexpr float kRingSpeed = 2000;

constexpr float kHunterSwingRange = 10;
constexpr float kHunterSwingSeconds = 0.1F;

constexpr int kTrailSpeed = 800;
constexpr int kTrailSpeedStep = 60;
constexpr int kTrailSpeedSteps = 4;

// Place relative to the leader, and the gun's direction in degrees, where 90 is straight ahead.
struct Station {
    engine::Vec2 offset;
    float fireDirection;
};

constexpr Station kParallel[] = {{{-100, 0}, 90}, {{100, 0}, 90}};
// The left gun at 100 and the right one at 80 each lean 10 degrees outward. The crossing pair
// below leans 15 degrees inward.
constexpr Station kSpreading[] = {{{-100, 0}, 100}, {{100, 0}, 80}};
constexpr Station kCrossing[] = {{{-100, 0}, 75}, {{100, 0}, 105}};
constexpr Station kTrailing[] = {{{-30, -50}, 90}, {{-50, -90}, 90}, {{30, -50}, 90}, {{50, -90}, 90}};

/// By type, from the first wing plane on.
constexpr std::span<const Station> kFormations[] = {kParallel, kSpreading, kParallel, kParallel, kCrossing, kTrailing};

// Sets what all types share first, then lets some types override the offset, speed or aim.
void takeStation(WingPlane& wing, const Station& station, engine::Vec2 leader)
{
    wing.setOffset(station.offset.x, station.offset.y);
    wing.setPosition(leader.x + station.offset.x, leader.y + station.offset.y);
    wing.setMoveSpeed(kPairSpeed);
    WeaponBase* gun = wing.getWeapon(kMainGunKey);
    if (gun)
        gun->setFireDirection(station.fireDirection);

    const bool isRight = station.offset.x > 0;
    if (wing.getPlaneType() == PlaneType::kZhineng) {
        // Replaces the station's 100 by the ring's radius, so the two start at opposite ends, 150
        // to each side.
        wing.setOffset(isRight ? kRingRadius : -kRingRadius, 0);
        wing.setMoveSpeed(kRingSpeed);
        wing.setActionRaduis(kRingRadius);
        if (gun)
            gun->setAimFlag(true);
    } else if (wing.getPlaneType() == PlaneType::kZhuizong) {
        wing.runAction(WingSwing::create(isRight, 0, kHunterSwingRange, kHunterSwingSeconds));
    } else if (wing.getPlaneType() == PlaneType::kZhenlie) {
        // Gives 800, 860, 920 or 980, drawn for each plane, so that the four seldom move in
        // lockstep.
        wing.setMoveSpeed(static_cast<float>(kTrailSpeed + kTrailSpeedStep * Random::below(kTrailSpeedSteps)));
    }
    // Comes last, so that the wing plane hears of its leader with its offset and speed already
    // final.
    wing.playerCallBack(leader.x, leader.y);
}

} // namespace

void PlayerBase::addWingPlane(int type)
{
    deleteWingPlane();
    if (!PlaneType::isWing(type))
        return;

    // The check above keeps the index in range. With wing types starting at 6, type 10 takes entry
    // 4, the crossing pair.
    for (const Station& station : kFormations[type - PlaneType::kFirstWing]) {
        WingPlane* wing = WingPlane::createWithType(type);
        if (!wing) {
            // A pair flies together or not at all.
            if (type != PlaneType::kZhenlie) {
                engine::logError(" PlayerBase::addWingPlane create wing plane err! the type is {}", type);
                deleteWingPlane();
            }
            // Trailing planes made before the failure stay: when the third cannot be made, two
            // fly.
            return;
        }
        m_wingPlanes.emplace_back(wing);
        addChild(wing);
        wing->setOwnerId(m_ownerId);
        takeStation(*wing, station, m_planePosition);
    }
}

void PlayerBase::setWingPlaneGrade(int grade)
{
    for (WingPlane* wing : m_wingPlanes)
        wing->setWeapon(grade);
}

void PlayerBase::deleteWingPlane()
{
    // The list still holds the planes while they leave their parent, and lets go of them
    // afterwards.
    for (WingPlane* wing : m_wingPlanes)
        wing->removeFromParent();
    m_wingPlanes.clear();
}

void PlayerBase::setWingPlanesActive(bool active)
{
    for (WingPlane* wing : m_wingPlanes) {
        if (active)
            wing->startFire(kMainGunKey);
        else
            wing->stopFire(kMainGunKey);
    }
    setWingPlanesVisible(active);
}

void PlayerBase::setWingPlanesVisible(bool visible)
{
    for (WingPlane* wing : m_wingPlanes)
        wing->setVisible(visible);
}

void PlayerBase::sparkWingPlanes()
{
    // The size is tested first, since `front` must not be called on an empty list.
    const bool onRing = m_wingPlanes.size() == 2 && m_wingPlanes.front()->getPlaneType() == PlaneType::kZhineng;
    // Drawn once per update, so at 60 updates a second the pair sparks about every 1.7 seconds.
    if (!onRing || !Random::oneIn(kSparkOdds))
        return;
    for (const WingPlane* wing : m_wingPlanes)
        BoomLayer::shareBoomLayer()->PlayHalo(Halo::Electric, wing->getPlanePosition());
}

void PlayerBase::addShield(ShieldItem* shield)
{
    deleteShield();
    // Passing null therefore just takes the present shield away.
    if (!shield)
        return;
    m_shield.reset(shield);
    addChild(shield, kShieldZ);
    shield->setPosition(m_planePosition);
    shield->stopShield();
}

void PlayerBase::openShield(float seconds, int maxItems)
{
    if (isOutOfPlay() || !m_shield)
        return;
    m_shield->startShield(seconds, maxItems);
    sendEvent(PLAYER_EVENT_SHIELD_OPEN);
}

void PlayerBase::deleteShield()
{
    // The child is removed while `m_shield` still refers to it; resetting first would lose the
    // pointer needed here.
    removeChild(m_shield);
    m_shield.reset();
}
