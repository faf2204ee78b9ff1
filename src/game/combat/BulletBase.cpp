/*
 * Gives a bullet its motion, its collision segment and its copying from a prototype. The setters
 * fix a velocity and an acceleration; update then moves, spins and slows the bullet and adds to
 * its age, until an armed one splits into a ring of copies and turns invalid. BarrageMgr drives
 * update, drops the invalid bullet and takes in the shards. m_speed stays the nominal speed while
 * acceleration changes m_velocity, and both the slowing and the split build on it.
 */
#include "game/combat/BulletBase.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"
#include "game/effect/BoomLayer.h"
#include "game/util/GeometryUtil.h"

using engine::Vec2;

namespace {

constexpr int kSplitBullets = 18;
constexpr int kSplitAngleStep = 20;
constexpr float kSplitDistance = 100;
constexpr float kSplitStartSpeed = 500;

} // namespace

// A copy begins a fresh life: valid, at age 0, with no slowing field and its slowing rewound.
// Position and group are not carried over, so the caller sets the first and addBulletToScene the
// second.
BulletBase* BulletBase::copy(BulletBase* into)
{
    if (!into)
        into = newBullet<BulletBase>();
    into->m_ownerId = m_ownerId;
    into->m_valid = true;
    into->m_persistent = m_persistent;
    into->m_power = m_power;
    into->m_kind = m_kind;
    into->m_extent = m_extent;
    into->m_hitFlag = m_hitFlag;
    into->m_slowingField = nullptr;

    into->m_speed = m_speed;
    into->m_speedScale = m_speedScale;
    into->m_velocity = m_velocity;
    into->m_accelerationMagnitude = m_accelerationMagnitude;
    into->m_acceleration = m_acceleration;
    into->m_spriteRotation = m_spriteRotation;
    into->m_spin = m_spin;
    into->m_segment = m_segment;
    into->m_turnedSegment = m_turnedSegment;

    into->m_life = 0;
    into->m_split = m_split;
    into->m_reduce = m_reduce.rewound();
    copyLookTo(*into);
    return into;
}

void BulletBase::copyLookTo(BulletBase& into) const
{
    if (getTexture())
        into.initWithTexture(getTexture(), getTextureRect());
    into.setRotation(getRotation());
    if (m_overlay)
        into.setOverlay(engine::Sprite::createWithFrame(m_overlay->displayFrame()));
    // Cloned so that each bullet runs an action of its own. The null case resets the pointer
    // directly, because setAction only logs a null and would keep the old action.
    if (m_action)
        into.setAction(m_action->clone());
    else
        into.m_action.reset();
    into.m_textureName = m_textureName;
}

void BulletBase::setOverlay(engine::Sprite* overlay)
{
    removeChild(m_overlay);
    m_overlay = overlay;
    if (!overlay)
        return;
    overlay->setAnchorPoint(engine::kAnchorCentre);
    overlay->setPosition(getContentSize().centre());
    addChild(overlay);
}

void BulletBase::setCollisionSegment(Vec2 from, Vec2 to)
{
    // The segment as given is kept beside the turned one, so that setRotate can start from it each
    // time and turns do not add up.
    m_turnedSegment = m_segment = {from, to};
}

void BulletBase::setAction(engine::Action* action)
{
    if (action)
        m_action.reset(action);
    else
        engine::log("BulletBase::setAction the action param is null!");
}

void BulletBase::startAction()
{
    runAction(m_action);
}

void BulletBase::setRotate(float angle)
{
    // Sprite and segment take the turn with opposite signs: kUp + 30 gives the sprite -30 and the
    // segment 30. The segment's turn is cut to whole degrees.
    m_spriteRotation = GeometryUtil::kUp - angle;
    setRotation(m_spriteRotation);
    const int turn = static_cast<int>(angle - GeometryUtil::kUp);
    m_turnedSegment = {GeometryUtil::turned(m_segment[0], turn), GeometryUtil::turned(m_segment[1], turn)};
}

float BulletBase::getRotate() const
{
    return GeometryUtil::kUp - m_spriteRotation;
}

Segment BulletBase::getCollisionArea() const
{
    return GeometryUtil::moved(m_turnedSegment, getPosition());
}

bool BulletBase::CollisionDetect(const Vec2* segment, Vec2& out)
{
    if (!segment) {
        engine::log("BulletBase::CollisionDetect the param is err!");
        return false;
    }
    return GeometryUtil::segmentsCross(getCollisionArea().data(), segment, out);
}

bool BulletBase::CollisionDetect(const Vec2& centre, float radius, Vec2& out)
{
    // The radius is cut to a whole number, and the point reported is the circle's centre, not the
    // place of contact.
    if (!GeometryUtil::CollisionDetectCircle(getCollisionArea().data(), &centre, static_cast<int>(radius)))
        return false;
    out = centre;
    return true;
}

void BulletBase::setSpeedWithAngle(int degrees, float speed)
{
    m_speed = speed;
    m_velocity = GeometryUtil::alongAngle(degrees, speed);
}

void BulletBase::setSpeedWithVector(float dx, float dy, float speed)
{
    m_speed = speed;
    m_velocity = GeometryUtil::alongVector(dx, dy, speed);
}

void BulletBase::setAccWithAngle(int degrees, float magnitude)
{
    m_accelerationMagnitude = magnitude;
    m_acceleration = GeometryUtil::alongAngle(degrees, magnitude);
}

void BulletBase::setAccWithVector(float dx, float dy, float magnitude)
{
    m_accelerationMagnitude = magnitude;
    m_acceleration = GeometryUtil::alongVector(dx, dy, magnitude);
}

void BulletBase::moveOffset(float dx, float dy, float distance)
{
    setPosition(getPosition() + GeometryUtil::alongVector(dx, dy, distance));
}

void BulletBase::reverseSpeedEx(float factor)
{
    // Sideways motion is dropped: (30, 200) with a factor of 1.5 becomes (0, -300). The factor
    // does not touch the acceleration, and m_speed stays as it was.
    m_velocity = {0, -m_velocity.y * factor};
    m_acceleration = {0, -m_acceleration.y};
    setRotate(getRotate() + GeometryUtil::kHalfTurn);
}

void BulletBase::setSplitEffect(float time, float type)
{
    m_split = {.armed = true, .time = std::abs(time), .type = static_cast<int>(type)};
}

void BulletBase::setReduceEffect(float distance, float startSpeed)
{
    // arm() must get m_speed before the setter below overwrites it with the starting speed. Only
    // the size of the acceleration is kept here; slowDown gives it a direction.
    const float acceleration = m_reduce.arm(distance, std::abs(startSpeed), m_speed);
    if (!m_reduce.isActive())
        return;
    setSpeedWithVector(m_velocity.x, m_velocity.y, std::abs(startSpeed));
    m_accelerationMagnitude = acceleration;
}

void BulletBase::update(float dt)
{
    if (!m_valid)
        return;
    move(dt);
    spin(dt);
    slowDown(dt);
    m_life += dt;
    // The test is strict: with a time of 1 and steps of 0.25, the fifth update splits the bullet.
    if (m_split.armed && m_life > m_split.time) {
        splitByType(m_split.type);
        m_valid = false;
    }
}

void BulletBase::move(float dt)
{
    if (GeometryUtil::isZero(m_acceleration.x) && GeometryUtil::isZero(m_acceleration.y)) {
        setPosition(getPosition() + m_velocity * dt * m_speedScale);
        return;
    }
    // Uses the mean velocity of the step: at scale 1, a speed of 100 with an acceleration of -40
    // over 0.5 s covers 45 and ends at 80.
    setPosition(getPosition() + (m_velocity + m_acceleration * dt / 2) * dt * m_speedScale);
    m_velocity += m_acceleration * dt * m_speedScale;
}

void BulletBase::spin(float dt)
{
    if (GeometryUtil::isZero(m_spin))
        return;
    // Kept in whole degrees within one turn, so 350 plus 20 becomes 10. The collision segment does
    // not turn with it.
    m_spriteRotation = std::fmod(std::trunc(m_spriteRotation + m_spin * dt * m_speedScale), GeometryUtil::kFullTurn);
    setRotation(m_spriteRotation);
}

void BulletBase::slowDown(float dt)
{
    if (!m_reduce.isActive())
        return;
    // The direction is taken only now, because a barrage aims its bullets after arming them.
    if (m_reduce.isStarting())
        setAccWithVector(m_velocity.x, m_velocity.y, m_accelerationMagnitude);
    if (m_reduce.advance(dt)) {
        setAccWithVector(m_velocity.x, m_velocity.y, 0);
        setSpeedWithVector(m_velocity.x, m_velocity.y, m_reduce.finalSpeed());
    }
}

void BulletBase::splitByType(int /*type*/)
{
    const Vec2 origin = getPosition();
    for (int i = 0; i < kSplitBullets; ++i) {
        BulletBase* shard = copy(nullptr);
        // The copy is armed like its parent and would split again without this.
        shard->m_split.armed = false;
        // 18 steps of 20 degrees close the circle, from 0 to 340. The speed must be set first,
        // because setReduceEffect takes m_speed as the one to end at before it raises the start to
        // 500.
        shard->setSpeedWithAngle(i * kSplitAngleStep, m_speed);
        shard->setReduceEffect(kSplitDistance, kSplitStartSpeed);
        shard->setPosition(origin);
        BoomLayer::shareBoomLayer()->Play(BoomKind::Small, origin, false);
        BarrageMgr::shareBarrageMgr()->addBulletToScene(m_group, shard);
    }
}
