/*
 * Carries out what guns share: aiming, muzzle offsets, firing through a bound barrage, and the
 * events and actions that go with them. While the weapon is active and firing, update drives the
 * barrage, which calls back into fireBarrage to shoot, and then the turn or swing, which both end
 * in setFireDirection. Starting, shooting, stopping and upgrading pass through playAnimation,
 * which reports the event first and then swaps the running action.
 */
#include "game/combat/WeaponBase.h"

#include "engine/core/Log.h"
#include "game/util/GeometryUtil.h"

#include <algorithm>
#include <optional>

using engine::Vec2;

namespace {

/// Adds or takes away whole turns until the angle lies between `least` and `least` + a turn, both included.
float wrapAngle(float angle, float least)
{
    constexpr float kTurn = GeometryUtil::kFullTurn;
    // -90 with least 0 is 90 short: ceil(90 / 360) = 1 turn gives 270.
    if (angle < least)
        return angle + kTurn * std::ceil((least - angle) / kTurn);
    // 800 with least 0 is 440 over: ceil(440 / 360) = 2 turns give 80, while exactly 360 stays.
    if (angle > least + kTurn)
        return angle - kTurn * std::ceil((angle - least - kTurn) / kTurn);
    return angle;
}

std::optional<WeaponEvent> eventOf(WeaponAnimation type, bool hasAction)
{
    switch (type) {
    case WeaponAnimation::FireOn:
        return WEAPON_EVENT_FIRE_ON;
    case WeaponAnimation::Shot:
        return WEAPON_EVENT_SHOT;
    case WeaponAnimation::FireOff:
        return WEAPON_EVENT_FIRE_OFF;
    case WeaponAnimation::GradeUp:
        return WEAPON_EVENT_GRADE_UP;
    case WeaponAnimation::Destroyed:
        return hasAction ? std::optional(WEAPON_EVENT_DESTROYED) : std::nullopt;
    case WeaponAnimation::Idle:
        break;
    }
    return std::nullopt;
}

} // namespace

void WeaponBase::setMuzzles(std::span<const Vec2> muzzles)
{
    const auto kept = muzzles.first(std::min(muzzles.size(), kMaxMuzzles));
    m_muzzles.assign(kept.begin(), kept.end());
    m_turnedMuzzles = m_muzzles;
}

void WeaponBase::setPosition(float x, float y)
{
    m_gunPosition = {x, y};
    Sprite::setPosition(x, y);
}

void WeaponBase::getPosition(float* x, float* y) const
{
    *x = m_gunPosition.x;
    *y = m_gunPosition.y;
}

void WeaponBase::setOwnerId(int ownerId)
{
    m_ownerId = ownerId;
    if (m_barrage)
        m_barrage->setOwnerId(ownerId);
}

void WeaponBase::setHitFlag(bool counts)
{
    if (m_barrage)
        m_barrage->setHitFlag(counts);
}

void WeaponBase::setGrade(int grade)
{
    // The event handler runs while m_grade still has the old value. An equal or lower grade is
    // stored without animation.
    if (grade > m_grade)
        playAnimation(WeaponAnimation::GradeUp);
    m_grade = grade;
}

void WeaponBase::setBarrage(BarrageBase* barrage)
{
    m_barrage.reset(barrage);
    if (barrage)
        barrage->blindWeapon(this);
    else
        engine::log("WeaponBase::setBarrage the barrage is NULL");
}

void WeaponBase::startFire()
{
    openFire(&BarrageBase::startBarrage);
}

void WeaponBase::restartFire()
{
    openFire(&BarrageBase::restartBarrage);
}

void WeaponBase::openFire(void (BarrageBase::*begin)())
{
    // An inactive weapon ignores the call, whereas stopFire works in either state. Without a
    // barrage the weapon still counts as firing.
    if (!m_status)
        return;
    m_firing = true;
    if (m_barrage)
        (m_barrage->*begin)();
    playAnimation(WeaponAnimation::FireOn);
}

void WeaponBase::stopFire()
{
    m_firing = false;
    if (m_barrage)
        m_barrage->stopBarrage();
    playAnimation(WeaponAnimation::FireOff);
}

void WeaponBase::changeFireRhythm(float factor)
{
    if (m_barrage)
        m_barrage->changeFireRhythm(factor);
}

void WeaponBase::fireBarrage(BarrageBase* barrage)
{
    if (!engine::verify(barrage, "WeaponBase::fireBarrage the barrage is NULL"))
        return;
    // One event per volley, ahead of the first bullet, however many muzzles follow.
    playAnimation(WeaponAnimation::Shot);
    for (const Vec2 muzzle : m_turnedMuzzles)
        barrage->fireBarrage(m_fireDirection, m_gunPosition + muzzle);
}

void WeaponBase::setFireDirection(float direction)
{
    direction = wrapAngle(direction, 0);
    if (GeometryUtil::isZero(m_fireDirection - direction))
        return;
    // Rotation has the opposite sign to the counter-clockwise direction: with art angle 90 and
    // direction 120 the picture gets -30 and the muzzles turn by +30. They are turned from the
    // offsets as drawn, not from the last result, so the dropped fractions of a degree do not add
    // up.
    setRotation(m_artAngle - direction);
    m_turnedMuzzles.resize(m_muzzles.size());
    std::ranges::transform(m_muzzles, m_turnedMuzzles.begin(), [&](Vec2 muzzle) {
        return GeometryUtil::turned(muzzle, static_cast<int>(direction - m_artAngle));
    });
    m_fireDirection = direction;
}

void WeaponBase::rotateTo(float angle, float speed)
{
    m_rotationMode = RotationMode::Turning;
    // From 350 to 10 the raw difference is -340, which wraps to +20, the short way across 0.
    m_turnLeft = wrapAngle(angle - m_fireDirection, -GeometryUtil::kHalfTurn);
    m_turnSpeed = std::abs(speed);
}

void WeaponBase::swingBy(bool up, float amplitude, float speed)
{
    m_rotationMode = RotationMode::Swinging;
    const float sweep = 2 * std::abs(amplitude);
    // These angles are not wrapped, so that they can be compared beyond a full turn: from 350 up
    // with amplitude 20, the far end is 390, which setFireDirection turns into 30.
    m_swing = {.up = up,
               .angle = m_fireDirection,
               .speed = std::abs(speed),
               .from = m_fireDirection,
               .to = m_fireDirection + (up ? sweep : -sweep)};
}

void WeaponBase::update(float dt)
{
    if (!m_status || !m_firing)
        return;
    // The handler of a shot may bind another barrage.
    if (const engine::RefPtr<BarrageBase> barrage = m_barrage)
        barrage->update(dt);
    if (m_rotationMode == RotationMode::Turning)
        turn(dt);
    else if (m_rotationMode == RotationMode::Swinging)
        swing(dt);
}

void WeaponBase::turn(float dt)
{
    if (GeometryUtil::isZero(m_turnLeft) || GeometryUtil::isZero(m_turnSpeed))
        return;
    const float fullStep = m_turnSpeed * dt;
    // The last step is cut to what is left: 25 degrees at 10 a step go 10, 10, 5.
    const bool arrives = std::abs(m_turnLeft) < fullStep;
    const float step = arrives ? m_turnLeft : (m_turnLeft < 0 ? -fullStep : fullStep);
    setFireDirection(m_fireDirection + step);
    m_turnLeft -= step;
    if (arrives)
        m_rotationMode = RotationMode::Still;
}

void WeaponBase::swing(float dt)
{
    const float step = m_swing.speed * dt;
    m_swing.angle += m_swing.up ? step : -step;
    // Past the far end the angle is held at that end, and the ends change places for the way back.
    if (m_swing.up ? m_swing.angle > m_swing.to : m_swing.angle < m_swing.to) {
        m_swing.angle = m_swing.to;
        std::swap(m_swing.from, m_swing.to);
        m_swing.up = !m_swing.up;
    }
    setFireDirection(m_swing.angle);
}

void WeaponBase::registerEventCallBack(WeaponEventHandler handler)
{
    if (engine::verify(handler != nullptr, "WeaponBase::registerEventCallBack"))
        m_eventHandler = std::move(handler);
}

void WeaponBase::report(WeaponEvent event)
{
    if (m_eventHandler)
        m_eventHandler(event, this);
}

void WeaponBase::setAnimation(WeaponAnimation type, engine::Action* action)
{
    if (action)
        m_animations[type].reset(action);
    else
        engine::log("WeaponBase::setAnimation the param action is err!");
}

void WeaponBase::playAnimation(WeaponAnimation type)
{
    // The handler runs before the old action stops, so m_animationType is read after any animation
    // that the handler started itself.
    if (const auto event = eventOf(type, m_animations.contains(type)))
        report(*event);
    stopAnimation(m_animationType);
    if (const auto found = m_animations.find(type); found != m_animations.end())
        runAction(found->second);
    // Recorded even when the type has no action; stopping it later then does nothing.
    m_animationType = type;
}

void WeaponBase::stopAnimation(WeaponAnimation type)
{
    if (const auto found = m_animations.find(type); found != m_animations.end())
        stopAction(found->second);
}
