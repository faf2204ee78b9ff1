/*
 * Moves a point along a line or an arc at constant speed for a set time. init works out the motion
 * once, as a velocity for a line or as a centre, radius and angular speed for an arc. resetTrack
 * then puts the moving state at the start, and update advances it until the duration has passed.
 */
#include "game/player/skill/PlaneTrack.h"

#include "game/player/Creation.h"
#include "game/util/GeometryUtil.h"

namespace {

/// For an arc of whole turns, which its ends do not determine.
constexpr float kLoopRadius = 80;

engine::Vec2 unitVector(float degrees)
{
    const float radians = degrees * GeometryUtil::kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

// Half the chord over the sine of half the turn. Two points 100 apart joined by a 90 degree turn
// give 50 / 0.707, about 70.7. Turns past 180 use the rest of the circle, which has the same
// chord.
float arcRadius(float chord, int degrees)
{
    const int turn = std::abs(degrees);
    const float sine = unitVector(static_cast<float>(std::min(turn, GeometryUtil::kDegreesPerTurn - turn)) / 2).y;
    return GeometryUtil::isZero(sine) ? kLoopRadius : chord / 2 / sine;
}

/// The point about which a turn by `degrees` carries `start` to `end`.
engine::Vec2 arcCentre(engine::Vec2 start, engine::Vec2 end, int degrees)
{
    const auto [cosine, sine] = unitVector(static_cast<float>(degrees));
    const float determinant = (cosine - 1) * (cosine - 1) + sine * sine;
    // A whole turn maps each point to itself about any centre, so the equation below has no single
    // answer.
    if (GeometryUtil::isZero(determinant))
        return GeometryUtil::midpoint(start, end);

    // Solves "rotate start about the centre, get end" for the centre. From (0, 0) to (100, 100) by
    // 90 degrees, miss is (-100, -100), the determinant is 2 and the centre is (0, 100).
    const engine::Vec2 miss = engine::Vec2(start.x * cosine - start.y * sine, start.x * sine + start.y * cosine) - end;
    return engine::Vec2(miss.x * (cosine - 1) + sine * miss.y, (cosine - 1) * miss.y - sine * miss.x) / determinant;
}

} // namespace

PlaneTrack* PlaneTrack::create(engine::Vec2 start, engine::Vec2 end, float startAngle, float endAngle, float duration)
{
    return createOrLog<PlaneTrack>("PlaneTrack::create err!", &PlaneTrack::init, start, end, startAngle, endAngle,
                                   duration);
}

bool PlaneTrack::init(engine::Vec2 start, engine::Vec2 end, float startAngle, float endAngle, float duration)
{
    m_start = start;
    m_startHeading = startAngle;
    m_duration = duration;
    m_arc = !GeometryUtil::isZero(endAngle - startAngle);
    if (m_arc)
        initCircleTrack(end, endAngle - startAngle);
    else
        initLineTrack(end);
    // Comes last because the polar angle is measured from the centre found above.
    resetTrack();
    return true;
}

void PlaneTrack::initLineTrack(engine::Vec2 end)
{
    // The duration must not be 0. From (70, 300) to (70, 600) in 4 seconds the velocity is (0,
    // 75).
    m_velocity = (end - m_start) / m_duration;
    if (GeometryUtil::isZero(m_startHeading))
        m_startHeading = GeometryUtil::calculateVectorAngle(m_velocity.x, m_velocity.y);
}

// The circle comes from whole degrees and the motion from the exact span, so a fractional span misses the end a little.
void PlaneTrack::initCircleTrack(engine::Vec2 end, float span)
{
    const int degrees = static_cast<int>(span) % GeometryUtil::kDegreesPerTurn;
    m_radius = arcRadius(m_start.distanceTo(end), degrees);
    m_centre = arcCentre(m_start, end, degrees);
    m_angularSpeed = span / m_duration;
}

void PlaneTrack::setOtherAtr(bool fireFlag, int look)
{
    m_fires = fireFlag;
    m_look = look;
}

void PlaneTrack::resetTrack()
{
    m_elapsed = 0;
    m_position = m_start;
    m_heading = m_startHeading;
    m_polarAngle = GeometryUtil::calculateVectorAngle(m_start.x - m_centre.x, m_start.y - m_centre.y);
}

void PlaneTrack::update(float dt)
{
    m_elapsed += dt;
    if (!getStatus())
        return;

    if (m_arc) {
        // Heading and polar angle turn at the same rate, so the plane keeps its angle to the
        // circle. Taking the position from the angle keeps it on the circle however many steps are
        // made.
        m_heading += m_angularSpeed * dt;
        m_polarAngle += m_angularSpeed * dt;
        m_position = m_centre + unitVector(m_polarAngle) * m_radius;
    } else {
        m_position += m_velocity * dt;
    }
}
