/*
 * Turns finger drags and programmed moves into straight flight at a set speed, and stages the
 * plane's entrance. Touches go through steerTo() and MoveTo() takes its own way, but both end in
 * caculateSpeed(), which leaves a velocity and a time left for fly() to spend step by step.
 * m_touchId holds the one finger that steers. While m_frozen is set, touches and MoveTo() set no
 * new course; the entrance relies on this and lifts it again through a timer.
 */
#include "game/player/PlayerBase.h"

#include "engine/action/Actions.h"
#include "game/data/DesignSize.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>

using engine::Vec2;

namespace {

// In the endless mode the plane only slides along a rail.
constexpr float kRailY = 240;
constexpr float kRailLeft = 40;
constexpr float kRailRight = 600;

// The drag threshold is measured against the finger's step since the last touch event, the flight
// one against the distance still to fly.
constexpr float kDragBankThreshold = 10;
constexpr float kFlightBankThreshold = 0.5F;

constexpr Vec2 kEntranceEnd{320, 240};
constexpr int kEntranceBend = 15;
constexpr int kEntranceFlightTag = 1;

Vec2 keptOnRail(Vec2 point)
{
    if (!SceneId::isEndless(GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene()))
        return point;
    return {std::clamp(point.x, kRailLeft, kRailRight), kRailY};
}

Vec2 turnedAbout(Vec2 centre, Vec2 point, int degrees)
{
    GeometryUtil::rotatePoint(&point, degrees, &centre);
    return point;
}

/// The two control points of an S-curve between `low` and `high`, the one nearer to `low` first.
std::array<Vec2, 2> bendBetween(Vec2 low, Vec2 high)
{
    const Vec2 third = (high - low) / 3;
    return {turnedAbout(low, low + third, kEntranceBend), turnedAbout(high, low + third * 2, -kEntranceBend)};
}

engine::Action* entranceFlight(float duration, Vec2 from, Vec2 via)
{
    const auto up = bendBetween(from, via);
    // Built from the end backwards, so its points are passed on in reverse: down[1] lies nearer to
    // `via`, where the second half starts.
    const auto down = bendBetween(kEntranceEnd, via);
    return engine::sequence(engine::bezierTo(duration / 2, up[0], up[1], via),
                            engine::bezierTo(duration / 2, down[1], down[0], kEntranceEnd));
}

engine::Action* entrancePulse(float duration, float peakScale)
{
    // The parts add up to 1 + 3 + 3 + 1 eighths: with a duration of 1.6 the scale peaks at 0.2, is
    // back to 1 at 0.8, peaks again at 1.4 and ends at 1.
    const float eighth = duration / 8;
    return engine::sequence(engine::scaleTo(eighth, peakScale), engine::scaleTo(3 * eighth, 1),
                            engine::scaleTo(3 * eighth, peakScale), engine::scaleTo(eighth, 1));
}

} // namespace

void PlayerBase::onEnter()
{
    PlaneBase::onEnter();
    m_touchId.reset();
}

void PlayerBase::onExit()
{
    PlaneBase::onExit();
    m_touchId.reset();
}

bool PlayerBase::touchBegan(const engine::Touch& touch)
{
    if (m_frozen || m_touchId)
        return false;

    m_touchId = touch.id;
    m_moveTarget = keptOnRail(touch.location);
    // Keeps the plane from jumping to the finger: a plane at (300, 200) touched at (320, 150)
    // stores (-20, 50), so a finger at (330, 150) asks for (310, 200).
    m_touchOffset = m_planePosition - m_moveTarget;
    sendEvent(PLAYER_EVENT_MOVE, {.point = m_moveTarget + m_touchOffset});
    return true;
}

void PlayerBase::touchMoved(const engine::Touch& touch)
{
    if (m_frozen || m_touchId != touch.id)
        return;
    // The look comes first because it compares the finger with m_moveTarget, which steerTo()
    // overwrites; the other way round the drift would be 0.
    showUnlessBroken(caculateDirection(touch.location));
    steerTo(touch.location);
}

void PlayerBase::touchEnded(const engine::Touch& touch)
{
    m_touchId.reset();
    if (m_frozen)
        return;

    const Vec2 destination = steerTo(touch.location);
    showUnlessBroken(PlaneLook::Normal);
    sendEvent(PLAYER_EVENT_MOVE, {.point = destination});
}

void PlayerBase::touchCancelled(const engine::Touch& touch)
{
    if (m_touchId != touch.id)
        return;
    m_touchId.reset();
    showUnlessBroken(PlaneLook::Normal);
}

Vec2 PlayerBase::steerTo(Vec2 point)
{
    m_moveTarget = point;
    const Vec2 wanted = point + m_touchOffset;
    const Vec2 destination =
        keptOnRail({std::clamp(wanted.x, 0.0F, kDesignWidth), std::clamp(wanted.y, 0.0F, kDesignHeight)});
    caculateSpeed(destination);
    return destination;
}

void PlayerBase::MoveTo(float x, float y, int speed, bool bank)
{
    if (m_frozen)
        return;

    // The speed stays set, so later drags fly at it too.
    m_moveSpeed = static_cast<float>(speed);
    m_moveTarget = {x, y};
    if (bank)
        showUnlessBroken(caculateDirectionNet(m_moveTarget));
    caculateSpeed(m_moveTarget);
}

void PlayerBase::caculateSpeed(Vec2 destination)
{
    const Vec2 way = destination - m_planePosition;
    // Ends the flight; without this test a target equal to the position would divide by a length
    // of 0.
    if ((GeometryUtil::isZero(way.x) && GeometryUtil::isZero(way.y)) || m_moveSpeed <= 0) {
        m_velocity = {};
        m_moveTimeLeft = 0;
        return;
    }
    // A way of (30, 40) at speed 100 has length 50, which gives a velocity of (60, 80) for 0.5
    // seconds.
    m_velocity = way * m_moveSpeed / way.length();
    m_moveTimeLeft = way.length() / m_moveSpeed;
}

void PlayerBase::fly(float dt)
{
    if (m_moveTimeLeft <= 0)
        return;

    // The last step is cut to the time left, so that the plane does not overshoot: with 0.01 left,
    // a dt of 0.016 moves it for 0.01.
    const Vec2 place = m_planePosition + m_velocity * std::min(dt, m_moveTimeLeft);
    setPosition(place.x, place.y);
    m_moveTimeLeft -= dt;
    if (m_moveTimeLeft <= 0) {
        m_velocity = {};
        sendEvent(PLAYER_EVENT_MOVE, {.point = m_moveTarget + m_touchOffset});
    }
}

int PlayerBase::caculateDirection(Vec2 point) const
{
    return bankFor(point.x - m_moveTarget.x, kDragBankThreshold);
}

int PlayerBase::caculateDirectionNet(Vec2 point) const
{
    return bankFor(point.x - m_planePosition.x, kFlightBankThreshold);
}

int PlayerBase::bankFor(float drift, float threshold) const
{
    if (m_planeType == PlaneType::kS07 || std::abs(drift) <= threshold)
        return PlaneLook::Normal;
    return drift > 0 ? PlaneLook::BankRight : PlaneLook::BankLeft;
}

void PlayerBase::showUnlessBroken(int look)
{
    if (!isBroken())
        playAnimation(look);
}

void PlayerBase::freeze()
{
    stopWeapons();
    showUnlessBroken(PlaneLook::Normal);
    m_frozen = true;
    // A finger still held down loses its hold; steering needs a new touch after unfreeze().
    m_touchId.reset();
}

void PlayerBase::unfreeze()
{
    showUnlessBroken(PlaneLook::Normal);
    m_frozen = false;
    m_touchId.reset();
    startFire();
}

// Only the body flies the curves; the plane itself waits at `from`.
void PlayerBase::playEntance(float peakScale, float duration, Vec2 from, Vec2 via)
{
    // freeze() may show the normal look, so it has to run before PlaneLook::Enter is played.
    freeze();
    setWingPlanesVisible(false);
    setShadowVisible(false);
    playAnimation(PlaneLook::Enter);
    setPosition(from.x, from.y);

    m_body->runAction(entrancePulse(duration, peakScale));
    m_body->runAction(entranceFlight(duration, from, via))->setTag(kEntranceFlightTag);
    scheduleOnce(&PlayerBase::endEntrance, duration);
}

void PlayerBase::endEntrance()
{
    // The last step of the curve may still be due, and would push the body off the plane's position.
    m_body->stopActionByTag(kEntranceFlightTag);
    unfreeze();
    setWingPlanesVisible(true);
    setShadowVisible(true);
    setPosition(kEntranceEnd.x, kEntranceEnd.y);
    playAnimation(PlaneLook::Normal);
}
