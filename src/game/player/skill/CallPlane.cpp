/*
 * Builds a plane that flies a list of tracks in order while its gun aims for itself. Creation
 * rejects a wrong type and needs a body; the outline and the gun then come from the plane's config
 * record. Each update shows the place of the current track and then advances that track. Once a
 * track has run out, the next update moves on to the following one, until none is left and the
 * plane stops being alive. resetPlane rewinds the same tracks for another flight.
 */
#include "game/player/skill/CallPlane.h"

#include "game/data/PlaneType.h"
#include "game/data/config/CConfigPlayer.h"
#include "game/player/Creation.h"
#include "game/player/PlaneParts.h"
#include "game/player/gun/MainGun.h"
#include "game/player/skill/PlaneTrack.h"

namespace {

constexpr int kShadowFrame = 5;
constexpr float kCollisionRadius = 35;
constexpr engine::Vec2 kParkingPlace{-300, -300};

} // namespace

CallPlane* CallPlane::createWithType(int type)
{
    return createOrLog<CallPlane>("CallPlane::createWithType err!", &CallPlane::initWithType, type);
}

bool CallPlane::initWithType(int type)
{
    if (!PlaneType::isCalledIn(type)) {
        engine::logError("CallPlane::initWithType the type is err! type is {}", type);
        return false;
    }

    m_planeType = type;
    // Set before initWeapon, which hands m_ownerId on to the gun.
    m_ownerId = kEnemyOwner;
    initAnimation();
    if (!m_body)
        return false;

    initCollisionArea();
    initWeapon();
    scheduleUpdate();
    return true;
}

bool CallPlane::initAnimation()
{
    const bool built = PlaneBase::initAnimation();
    m_shadow.reset(createShadow(m_planeType, kShadowFrame));
    return built;
}

void CallPlane::initCollisionArea()
{
    const ConfigPlayer* config = planeConfig(m_planeType);
    if (!engine::verify(config != nullptr, "PlayerBase::initCollisionArea get playerConfig err!"))
        return;
    m_collisionRadius = kCollisionRadius;
    setOutline(config->collision);
}

bool CallPlane::initWeapon()
{
    const ConfigPlayer* config = planeConfig(m_planeType);
    if (!config) {
        engine::logError("PlayerBase::setMainGun get playerConfig err!");
        return false;
    }
    MainGun* gun = MainGun::create(config->mainGunType, 0);
    if (!gun) {
        engine::logError("PlayerBase::setMainGun get mg rule err!, the type is {}", m_planeType);
        return false;
    }

    addWeapon(kMainGunKey, gun, kNose);
    gun->setOwnerId(m_ownerId);
    gun->setAimFlag(true);
    return true;
}

void CallPlane::addTrack(PlaneTrack* track)
{
    if (track)
        m_trackArr.emplace_back(track);
    else
        engine::logError(" CallPlane::addTrack the m_trackArr is null! or the param is null");
}

void CallPlane::resetPlane()
{
    m_alive = true;
    m_started = false;
    m_trackIndex = 0;
    // Each track keeps its own clock, so without this the next flight would skip the tracks
    // already flown.
    for (PlaneTrack* track : m_trackArr)
        track->resetTrack();
    setPosition(kParkingPlace.x, kParkingPlace.y);
    resetAnimation();
    playAnimation(PlaneLook::Normal);
}

void CallPlane::update(float dt)
{
    // A plane without tracks ends here at its first update, which also keeps the indexing below in
    // range.
    m_alive = m_alive && m_trackIndex < m_trackArr.size();
    if (!m_alive)
        return;

    if (!std::exchange(m_started, true))
        beginTrack(*m_trackArr[m_trackIndex]);
    // At most one track is passed per update. With two tracks, index 0 becomes 1 and the flight
    // goes on; later 1 becomes 2, the size of the list, and the plane is done.
    if (!m_trackArr[m_trackIndex]->getStatus()) {
        m_alive = ++m_trackIndex < m_trackArr.size();
        if (!m_alive)
            return;
        beginTrack(*m_trackArr[m_trackIndex]);
    }

    // The track is read before it is advanced, so a new track's first frame shows its exact start.
    PlaneTrack& track = *m_trackArr[m_trackIndex];
    setPosition(track.getPositioin().x, track.getPositioin().y);
    setRotate(track.getDirectioin());
    track.update(dt);
}

// A gun that has started keeps firing, whatever later tracks say.
void CallPlane::beginTrack(const PlaneTrack& track)
{
    playAnimation(track.getAnimation());
    if (track.getFireFlag())
        startFire(kMainGunKey);
}
