#include "game/boss/GlidingBoss.h"

#include "game/data/DesignSize.h"
#include "game/enemy/WeaponNode.h"

#include <cmath>
#include <utility>

using engine::Vec2;

namespace {

constexpr int kSpeedWithParts = 100;
constexpr int kSpeedWithoutParts = 1000;

} // namespace

bool GlidingBoss::Init(const RuleBoss& rules)
{
    if (!build(rules))
        return false;
    for (WeaponNode* gun : m_weapon)
        gun->setOpacity(0);
    m_walkSpeed = hasParts() ? kSpeedWithParts : kSpeedWithoutParts;
    return true;
}

void GlidingBoss::WalkTo(float x, float y, Callback arrived)
{
    m_callback = std::move(arrived);
    CaculateSpeed(x, y);
    if (!std::exchange(m_walking, true))
        schedule(&GlidingBoss::WalkUpdate);
}

void GlidingBoss::CaculateSpeed(float x, float y)
{
    m_walkPosition = getBodyPosition();
    const Vec2 way = Vec2{x, y} - m_walkPosition;
    if (GeometryUtil::isZero(way.x) && GeometryUtil::isZero(way.y)) {
        m_stepsLeft = 0;
        return;
    }
    const float scaledLength = GeometryUtil::distance({}, way) * kFramesPerSecond;
    m_velocity = Vec2{way.x / scaledLength, way.y / scaledLength} * static_cast<float>(m_walkSpeed);
    const float steps = GeometryUtil::isZero(m_velocity.x) ? way.y / m_velocity.y : way.x / m_velocity.x;
    m_stepsLeft = static_cast<int>(std::lround(steps));
}

void GlidingBoss::WalkUpdate()
{
    if (m_stepsLeft > 0) {
        m_walkPosition += m_velocity;
        --m_stepsLeft;
    }
    // The arrival is reported before the form is placed: a walk that the call-back starts sets out from where the
    // form stood on the last frame, and the form is placed at that start.
    if (m_stepsLeft <= 0) {
        m_velocity = {};
        m_walking = false;
        unschedule(&GlidingBoss::WalkUpdate);
        runCallback();
    }
    followWalk(m_walkPosition);
}

void GlidingBoss::runCallback()
{
    if (const Callback callback = std::exchange(m_callback, nullptr))
        callback();
}
