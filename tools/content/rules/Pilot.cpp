/*
 * Builds a flight leg by leg from the commands of a path, keeping position, speed, heading and
 * facing between calls. A path is placed once, by enterAt or appearAt; a move then starts with
 * beginMoving, which adds the run-in from outside the screen if one is due, and hands its legs to
 * addLeg, which appends them or lengthens the last one and advances the position. addLeg also
 * clears m_atRest, so moves that end at rest set it afterwards. finish comes last.
 */
#include "content/rules/Pilot.h"

#include "content/core/Error.h"
#include "game/data/DesignSize.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace content {

namespace {

using Law = Leg::Law;
using Bank = Leg::Bank;

constexpr float kDefaultAirSpeed = 260;
constexpr float kLaunchSeconds = 0.7F;
/// A sprite's rotation changes only between legs, and each joint costs the unit one frame of movement.
constexpr float kDegreesPerTurnLeg = 13;
/// The game draws a flying unit's shadow this far to its right and below it. Both sides allow for it, because a
/// flight may be mirrored.
constexpr float kShadowOffset = 100;
constexpr float kLongestCrossing = 600;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Point direction(float degrees)
{
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float lengthOf(Point vector)
{
    return std::hypot(vector.x, vector.y);
}

float angleOf(Point vector)
{
    return std::atan2(vector.y, vector.x) / kRadiansPerDegree;
}

/// Whether `next` only carries on what `leg` does, so that the joint between them can go.
bool continues(const Leg& leg, const Leg& next)
{
    const Point change = (leg.to - leg.from) * (1 / leg.seconds) - (next.to - next.from) * (1 / next.seconds);
    return leg.law == Law::Steady && next.law == Law::Steady && lengthOf(change) < 0.5F && leg.facing == next.facing
           && leg.bank == next.bank && leg.pose == next.pose;
}

} // namespace

Pilot::Pilot(const Airframe& airframe)
    : m_airframe(airframe)
    , m_speed(airframe.flies ? kDefaultAirSpeed : 0)
{
}

// appearAt marks a flying unit as at rest, so the flag is cleared after it: this unit arrives at
// speed and needs no launch.
void Pilot::enterAt(Point edge, float heading)
{
    appearAt(edge);
    setHeading(heading);
    m_needsLeadIn = true;
    m_atRest = false;
}

void Pilot::appearAt(Point position)
{
    if (m_placed)
        throw Error("a path starts only once");
    m_position = position;
    m_placed = true;
    m_atRest = m_airframe.flies;
}

void Pilot::setSpeed(float speed)
{
    if (speed < 0 || (speed == 0 && m_airframe.flies))
        throw Error("the speed is too low");
    m_speed = speed;
}

void Pilot::setHeading(float degrees)
{
    m_heading = degrees;
    if (!m_facingLocked)
        m_facing = degrees;
}

void Pilot::lockFacing(float degrees)
{
    m_facing = degrees;
    m_facingLocked = true;
}

void Pilot::go(float distance)
{
    beginMoving();
    // From rest at speed 260, 400 units become a launch of 91 in 0.7 s and a cruise of 309 in 1.19
    // s. A speed of 0 gives an infinite or undefined time, which addLeg refuses.
    cruise((distance - launchIfAtRest(distance / 2)) / m_speed, bankToward(direction(m_heading)));
}

void Pilot::goTo(Point target)
{
    const Point offset = target - m_position;
    setHeading(angleOf(offset));
    go(lengthOf(offset));
}

void Pilot::turn(float degrees, float radius)
{
    beginMoving();
    launchIfAtRest(radius / 2);
    // Turning by 90 takes ceil(90 / 13) = 7 legs of about 12.9 degrees. Zero degrees gives no
    // legs, and the undefined step is then never used.
    const int legs = static_cast<int>(std::ceil(std::abs(degrees) / kDegreesPerTurnLeg));
    const float step = degrees / static_cast<float>(legs);
    const float start = m_heading;
    for (int leg = 0; leg < legs; ++leg) {
        // Each leg points along the middle of its step, so the legs lie evenly about the arc; the
        // exact final heading is set after the loop.
        setHeading(start + step * (static_cast<float>(leg) + 0.5F));
        cruise(std::abs(step) * kRadiansPerDegree * radius / m_speed, degrees > 0 ? Bank::Left : Bank::Right);
    }
    setHeading(start + degrees);
}

void Pilot::brake(float distance)
{
    requireFlying("brake");
    beginMoving();
    // Slowing evenly to rest averages half the speed, hence twice the time: 130 units at 260 take
    // 1 s.
    addLeg(Law::Brake, direction(m_heading) * distance, 2 * distance / m_speed, bankToward(direction(m_heading)));
    m_atRest = true;
}

void Pilot::hold(float seconds)
{
    beginMoving();
    addLeg(Law::Steady, Point{0, -m_airframe.groundSpeed} * seconds, seconds, Bank::Level);
    m_atRest = m_airframe.flies;
}

void Pilot::drift(Point offset, float seconds)
{
    requireFlying("drift");
    beginMoving();
    // Both halves share distance and time, so the brake starts at the speed that the launch
    // reached: 100 units in 2 s peak at 100 per second. Heading and m_speed stay as they were.
    addLeg(Law::Launch, offset * 0.5F, seconds / 2, bankToward(offset));
    addLeg(Law::Brake, offset * 0.5F, seconds / 2, Bank::Level);
    m_atRest = true;
}

void Pilot::swerve(Point offset)
{
    requireFlying("swerve");
    beginMoving();
    // The vertical speed runs down to zero while the sideways speed builds up from it: at 260, an
    // offset of (200, -130) takes 1 s and leaves at 400. A zero y throws in addLeg, before the
    // division below.
    const float seconds = 2 * std::abs(offset.y) / m_speed;
    addLeg(Law::Swerve, offset, seconds, bankToward({offset.x, 0}));
    // Set directly rather than through setHeading, so the unit changes course without turning its
    // nose.
    m_heading = offset.x > 0 ? kHeadingRight : kHeadingLeft;
    setSpeed(2 * std::abs(offset.x) / seconds);
}

void Pilot::peel(Point offset)
{
    requireFlying("peel");
    beginMoving();
    const float seconds = 2 * std::abs(offset.x) / m_speed;
    addLeg(Law::Peel, offset, seconds, bankToward({0, offset.y}));
    m_heading = offset.y > 0 ? kHeadingUp : kHeadingDown;
    setSpeed(2 * std::abs(offset.y) / seconds);
}

void Pilot::exit()
{
    beginMoving();
    launchIfAtRest(m_speed * kLaunchSeconds);
    if (!isOffScreen(m_position))
        cruise(secondsToLeave(velocity()), bankToward(direction(m_heading)));
}

Flight Pilot::finish()
{
    if (m_flight.legs.empty())
        throw Error("the path goes nowhere");
    m_flight.endsOffScreen = isOffScreen(m_position);
    return m_flight;
}

Point Pilot::velocity() const
{
    return direction(m_heading) * m_speed - Point{0, m_airframe.groundSpeed};
}

bool Pilot::isOffScreen(Point position) const
{
    const Point nose = direction(m_facing);
    const float halfWidth = (std::abs(nose.x) * m_airframe.length + std::abs(nose.y) * m_airframe.width) / 2;
    const float halfHeight = (std::abs(nose.y) * m_airframe.length + std::abs(nose.x) * m_airframe.width) / 2;
    const float shadow = m_airframe.flies ? kShadowOffset : 0;
    // The bottom needs no room for the shadow, which leaves there ahead of the unit.
    return position.x < -halfWidth - shadow || position.x > kDesignWidth + halfWidth + shadow
           || position.y < -halfHeight || position.y > kDesignHeight + halfHeight + shadow;
}

float Pilot::secondsToLeave(Point step) const
{
    constexpr float kResolution = 0.02F;
    float seconds = kResolution;
    for (; !isOffScreen(m_position + step * seconds); seconds += kResolution) {
        if (seconds > kLongestCrossing)
            throw Error("the unit would never cross the edge of the screen");
    }
    return seconds;
}

Bank Pilot::bankToward(Point way) const
{
    constexpr float kLeastSideways = 0.3F;
    const Point nose = direction(m_facing);
    // The cross product is positive when `way` lies to the left of the nose. Within about 17
    // degrees of the nose's line, ahead or behind, the unit stays level.
    const float leftward = nose.x * way.y - nose.y * way.x;
    if (std::abs(leftward) <= kLeastSideways * lengthOf(way))
        return Bank::Level;
    return leftward > 0 ? Bank::Left : Bank::Right;
}

void Pilot::requireFlying(const char* word) const
{
    if (!m_airframe.flies)
        throw Error(fmt::format("only a unit that flies can {}", word));
}

/// A unit that enters by an edge first comes up to it from out of sight.
void Pilot::beginMoving()
{
    if (!m_placed)
        throw Error("a path starts with top, bottom, left, right or at");
    // Waiting for the first move lets a speed, heading or facing given after the edge shape the
    // run-in.
    if (!std::exchange(m_needsLeadIn, false))
        return;
    // Flies backwards from the edge to find the start. Coming down at 260, a flying unit 100 long
    // has to clear 50 for itself and 100 for its shadow, which gives 0.58 s.
    m_flight.entryTime = secondsToLeave(velocity() * -1);
    m_position = m_position - velocity() * m_flight.entryTime;
    cruise(m_flight.entryTime, bankToward(direction(m_heading)));
}

/// Returns the distance covered, which is at most `room`.
float Pilot::launchIfAtRest(float room)
{
    if (!m_atRest)
        return 0;
    const float distance = std::min(room, m_speed * kLaunchSeconds / 2);
    addLeg(Law::Launch, direction(m_heading) * distance, 2 * distance / m_speed, bankToward(direction(m_heading)));
    return distance;
}

void Pilot::cruise(float seconds, Bank bank)
{
    addLeg(Law::Steady, velocity() * seconds, seconds, bank);
}

void Pilot::addLeg(Law law, Point offset, float seconds, Bank bank)
{
    // The negated test catches a NaN too, and it comes before any state changes.
    if (!(seconds > 0) || !std::isfinite(seconds))
        throw Error("a move needs a distance, and a speed or a time");
    const Leg leg{law, m_position, m_position + offset, seconds, m_facing, bank, m_pose};
    m_position = leg.to;
    m_atRest = false;
    if (m_flight.legs.empty() || !continues(m_flight.legs.back(), leg)) {
        m_flight.legs.push_back(leg);
        return;
    }
    m_flight.legs.back().to = leg.to;
    m_flight.legs.back().seconds += seconds;
}

} // namespace content
