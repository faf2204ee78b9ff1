/*
 * Flies a squadron of planes as one skill and can chain a further skill behind it. initWithType
 * builds the planes and their tracks once; startBigSkill resets them and attaches the skill to a
 * parent, so the same object can be started again. update lets sweeps clear enemies at intervals
 * and retires planes that are done. When none is left alive, finish stops this skill and starts
 * the next one under the same parent with the same callback.
 */
#include "game/player/skill/BigSkill.h"

#include "game/combat/BKFaightTools.h"
#include "game/player/Creation.h"
#include "game/player/skill/CallPlane.h"
#include "game/player/skill/PlaneTrack.h"
#include "game/player/skill/Squadrons.h"

#include <algorithm>

namespace {

constexpr float kScreenCleanInterval = 0.75F;
constexpr float kAreaCleanInterval = 0.25F;

float directionOf(const CallTrackInfo& line)
{
    return GeometryUtil::calculateVectorAngle(line.end.x - line.start.x, line.end.y - line.start.y);
}

/// An arc is never the first or last of a plane's tracks.
PlaneTrack* createTrack(std::span<const CallTrackInfo> tracks, std::size_t index)
{
    CallTrackInfo info = tracks[index];
    // Differing headings mark an arc. Its headings are replaced by the directions of the tracks
    // before and after it, so the plane enters and leaves the curve without a jump; at either end
    // of the list there would be no neighbour to read.
    if (!GeometryUtil::isZero(info.endHeading - info.startHeading)) {
        info.startHeading = directionOf(tracks[index - 1]);
        info.endHeading = directionOf(tracks[index + 1]);
    }
    PlaneTrack* track = PlaneTrack::create(info.start, info.end, info.startHeading, info.endHeading, info.duration);
    track->setOtherAtr(info.fires, info.look);
    return track;
}

} // namespace

BigSkill* BigSkill::createWithType(int kind)
{
    return createOrLog<BigSkill>("BigSkill::createWithType err!", &BigSkill::initWithType, kind);
}

BigSkill::~BigSkill()
{
    // The next skill hangs from the scene, not from this one, so it could otherwise go on running
    // by itself.
    if (m_next && !m_next->isBigSkillFinish())
        m_next->stopBigSkill();
}

bool BigSkill::initWithType(int kind)
{
    m_kind = kind;
    // The range is checked first, so no squadron is looked up for an unknown kind.
    return kind >= Call1 && kind <= Clean3 && addSquadron();
}

// A squadron flies without a plane that cannot be made, but a sweep needs them all.
bool BigSkill::addSquadron()
{
    auto [planes, tracksLeft] = squadronOf(m_kind);
    for (const CallPlaneInfo& info : planes) {
        // The tracks of all planes lie in one list. With counts of 3 and 2, the first plane takes
        // tracks 0 to 2 and the second 3 and 4. The list moves on before the plane is created, so
        // a plane that fails does not shift the tracks of those after it.
        const auto tracks = tracksLeft.first(info.trackCount);
        tracksLeft = tracksLeft.subspan(info.trackCount);

        CallPlane* plane = CallPlane::createWithType(info.type);
        if (!plane && isSweep()) {
            engine::logError("BigSkill::initBigSkillClean2 create call plane fail!");
            return false;
        }
        if (!plane)
            continue;

        for (std::size_t index = 0; index < tracks.size(); ++index)
            plane->addTrack(createTrack(tracks, index));
        addChild(plane);
        m_planes.emplace_back(plane);
    }
    return true;
}

void BigSkill::startBigSkill(engine::Node* parent, int z, BigSkillCallback callback, bool notifyStart)
{
    if (!engine::verify(parent != nullptr, "BigSkill::startBigSkill param is err!"))
        return;

    // Leaving the old parent may drop the last reference, so this one holds the skill until the
    // new parent has it.
    const engine::RefPtr<BigSkill> keepAlive(this);
    unscheduleUpdate();
    removeFromParent(false);
    resetBigSkill();
    parent->addChild(this, z);

    m_callback = std::move(callback);
    if (notifyStart && m_callback)
        m_callback(this, BigSkillSignal::Start);
    scheduleUpdate();
}

void BigSkill::resetBigSkill()
{
    m_valid = true;
    m_cleanClock = 0;
    // Retired planes have already left while others may still be attached; detaching them all
    // first lets the loop add each plane again without a double parent.
    removeAllChildren(false);
    for (CallPlane* plane : m_planes) {
        plane->resetPlane();
        addChild(plane);
        plane->setShadowVisible(true);
    }
}

void BigSkill::update(float dt)
{
    if (!m_valid)
        return;

    m_cleanClock += dt;
    // Clean1 sweeps every 0.75 seconds, the other sweep kinds every 0.25.
    if (isSweep() && m_cleanClock > (m_kind == Clean1 ? kScreenCleanInterval : kAreaCleanInterval)) {
        cleanScreen();
        m_cleanClock = 0;
    }

    // A kill can end the stage, which stops the skill.
    if (m_valid && !retirePlanes())
        finish();
}

void BigSkill::cleanScreen()
{
    const std::vector<PlaneBase*> planes(m_planes.begin(), m_planes.end());
    BKFaightTools::cleanScreen(m_kind, m_ownerId, planes);
}

bool BigSkill::retirePlanes()
{
    for (CallPlane* plane : m_planes) {
        if (!plane->getAlive() && plane->getParent()) {
            // The plane leaves the scene but stays in m_planes, ready for the next resetBigSkill.
            plane->removeFromParent(false);
            plane->setShadowVisible(false);
        }
    }
    return std::ranges::any_of(m_planes, &CallPlane::getAlive);
}

void BigSkill::finish()
{
    // Read before stopBigSkill detaches this skill, since the next one needs the same parent.
    engine::Node* const parent = getParent();
    if (isSweep())
        BKFaightTools::killBossBlood();
    stopBigSkill();
    if (m_next && parent)
        m_next->startBigSkill(parent, getZOrder(), m_callback, false);
}

void BigSkill::stopBigSkill()
{
    m_valid = false;
    m_cleanClock = 0;
    setShadowVisible(false);
    // A skill with a successor passes the stop along instead of reporting the end itself, so End
    // comes from the last skill in the chain.
    if (m_next)
        m_next->stopBigSkill();
    else if (m_callback)
        m_callback(this, BigSkillSignal::End);

    unscheduleUpdate();
    removeFromParent(false);
}

bool BigSkill::isBigSkillFinish() const
{
    // A chain counts as finished when no skill in it has a parent any more.
    return !getParent() && (!m_next || m_next->isBigSkillFinish());
}

void BigSkill::setNextBigSkill(BigSkill* next)
{
    if (m_next)
        m_next->stopBigSkill();
    m_next.reset(next);
}

void BigSkill::setOwnerId(int id)
{
    m_ownerId = id;
    // Sweeps do not pass the id to their planes; cleanScreen hands it over with each sweep.
    if (isSweep())
        return;
    for (CallPlane* plane : m_planes)
        plane->setOwnerId(id);
}

bool BigSkill::collisionDetect(BulletBase* bullet, engine::Vec2& out)
{
    const auto stops = [&](CallPlane* plane) { return plane->getAlive() && plane->collisionDetect(bullet, out); };
    // The search ends at the first living plane that is hit, so the contact point comes from that
    // plane.
    return m_valid && std::ranges::any_of(m_planes, stops);
}

void BigSkill::addShadowTo(engine::Node* parent, int z)
{
    for (CallPlane* plane : m_planes)
        plane->addShadowTo(parent, z);
}

void BigSkill::setShadowVisible(bool visible)
{
    for (CallPlane* plane : m_planes)
        plane->setShadowVisible(visible);
}
