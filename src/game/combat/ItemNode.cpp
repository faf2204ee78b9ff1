/*
 * Gives a pickup its look and its motion. `create` builds a prototype, `copy` makes resting
 * pickups from it, and one of the `startMove` methods then sets the course. `update` integrates
 * the motion, turns a roaming pickup back at the edge and runs the slowing phase armed by
 * `setReduceEffect`. Roaming is timed twice: the scheduled `flyOut` gives the final heading, while
 * `m_roamTime`, counted down in `update`, decides whether the edge still holds the pickup.
 */
#include "game/combat/ItemNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/util/FrameSequence.h"
#include "game/util/GeometryUtil.h"

using engine::Vec2;

namespace {

struct ItemArt {
    int frames;
    float frameSeconds;
};

// Indexed by kind, so the empty row keeps the later kinds in place, and its zero frames make
// `init` refuse kind 5. A coin's loop lasts 8 * 0.06 = 0.48 s, a bomb's 40 * 0.015 = 0.6 s.
constexpr ItemArt kArt[] = {
    {8, 0.06f},   // coin
    {40, 0.015f}, // bomb
    {40, 0.015f}, // power-up
    {24, 0.015f}, // reborn card
    {23, 0.015f}, // spit
    {0, 0},       // none
    {40, 0.015f}, // heal
    {16, 0.06f},  // shield
};

constexpr float kBurstSpeed = 2000;
constexpr float kBurstOvershoot = 5;
constexpr float kCoinWait = 10;
constexpr float kPrizeWait = 15;
// So large that the countdown in `update` has no effect: floats near 1e8 lie 8 apart, so taking
// off a frame's 0.016 s rounds back to the same value.
constexpr float kForever = 1e8f;
constexpr float kEdgeMargin = 4;
constexpr int kFlyOutDistance = 1000;

constexpr int kWidth = static_cast<int>(kDesignWidth);
constexpr int kHeight = static_cast<int>(kDesignHeight);

bool isAtEdge(Vec2 point)
{
    return point.x <= kEdgeMargin || point.x >= kDesignWidth - kEdgeMargin || point.y <= kEdgeMargin
           || point.y >= kDesignHeight - kEdgeMargin;
}

float randomInMiddleHalf(int extent)
{
    const int offset = extent * 3 / 4 - Random::below(extent / 2); // whole pixels
    return static_cast<float>(offset);
}

float randomFarOutside(int extent)
{
    const int distance = kFlyOutDistance + Random::below(extent);
    return static_cast<float>(Random::oneIn(2) ? distance : -distance);
}

} // namespace

ItemNode* ItemNode::create(ItemKind kind)
{
    if (kind < 0 || kind >= std::ssize(kArt)) {
        engine::log("the ItemNode::create type is err {}", static_cast<int>(kind));
        return nullptr;
    }
    ItemNode* item = engine::create<ItemNode>(kind);
    if (!item)
        engine::log("ItemNode::create err!");
    return item;
}

bool ItemNode::init(ItemKind kind)
{
    if (kind < 0 || kind >= std::ssize(kArt) || kArt[kind].frames == 0)
        return false;
    m_kind = kind;
    const std::string name = fmt::format("item_{}", static_cast<int>(kind));
    const auto frames = loadFrameSequence("item/" + name, name, kArt[kind].frames, "ItemNode::init");
    if (frames.empty())
        return false;
    m_animation.reset(engine::animate(frames, kArt[kind].frameSeconds));
    m_stayTime = kSettleTime;
    return initWithFrame(frames.front());
}

ItemNode* ItemNode::copy(ItemNode* into) const
{
    if (!into)
        into = engine::make<ItemNode>();
    into->m_kind = m_kind;
    into->m_value = m_value;
    into->m_speed = m_speed;
    into->m_reduce = m_reduce;
    into->m_valid = into->m_real = true;
    into->m_accelerationMagnitude = 0;
    into->stopMove();
    into->m_stayTime = kSettleTime;

    into->initWithTexture(getTexture(), getTextureRect());
    into->setRotation(getRotation());
    into->m_animation = m_animation;
    into->runAction(engine::repeatForever(m_animation->clone()));
    return into;
}

void ItemNode::moveTo(float x, float y, float speed)
{
    setSpeedWithVector(x - getPositionX(), y - getPositionY(), speed);
}

void ItemNode::setSpeedWithVector(float dx, float dy, float speed)
{
    m_speed = speed;
    m_velocity = GeometryUtil::alongVector(dx, dy, speed);
}

void ItemNode::setAccWithVector(float dx, float dy, float magnitude)
{
    m_accelerationMagnitude = magnitude;
    m_acceleration = GeometryUtil::alongVector(dx, dy, magnitude);
}

// Takes `m_speed` as the speed to return to, so the lasting speed and the direction must be set
// before this call. Afterwards `m_speed` holds the start speed.
void ItemNode::setReduceEffect(float distance, float startSpeed)
{
    m_accelerationMagnitude = m_reduce.arm(distance, std::abs(startSpeed), m_speed);
    if (m_reduce.isActive())
        setSpeedWithVector(m_velocity.x, m_velocity.y, std::abs(startSpeed));
}

void ItemNode::startMove()
{
    unschedule(&ItemNode::flyOut);
    scheduleOnce(&ItemNode::flyOut, m_kind == ITEM_KIND_COIN ? kCoinWait : kPrizeWait);
}

void ItemNode::startMoveEx(float x, float y, float targetX, float targetY, float roamTime)
{
    setPosition(x, y);
    moveTo(targetX, targetY, kRoamSpeed);
    // The roaming speed set just above becomes the final speed. For a target 60 px away the
    // slowing distance is 5 * 60 = 300 px, so the pickup overshoots the target.
    setReduceEffect(kBurstOvershoot * GeometryUtil::distance({x, y}, {targetX, targetY}), kBurstSpeed);
    roamFor(roamTime);
}

void ItemNode::startMoveInScreen(float x, float y, float speed, float roamTime)
{
    m_speed = speed;
    setPosition(x, y);
    roamFor(roamTime);
}

void ItemNode::roamFor(float seconds)
{
    // A timer left from an earlier start would otherwise send the pickup off too soon.
    unschedule(&ItemNode::flyOut);
    m_roamTime = seconds > 0 ? seconds : kForever;
    if (seconds > 0)
        scheduleOnce(&ItemNode::flyOut, seconds);
}

void ItemNode::stopMove()
{
    unschedule(&ItemNode::flyOut);
    m_roamTime = 0;
    m_velocity = m_acceleration = {};
}

void ItemNode::flyOut()
{
    // With no roaming time left, the edge test in `update` lets the pickup leave the screen.
    m_roamTime = 0;
    const Vec2 target{randomFarOutside(kWidth), randomFarOutside(kHeight)};
    moveTo(target.x, target.y, m_speed);
}

void ItemNode::turnBack()
{
    const Vec2 target{randomInMiddleHalf(kWidth), randomInMiddleHalf(kHeight)};
    moveTo(target.x, target.y, m_reduce.finalSpeed());
    setAccWithVector(0, 0, 0);
}

void ItemNode::update(float dt)
{
    m_stayTime -= dt;
    m_roamTime -= dt;

    // Needs the velocity from before the next line. With v = 100, a = -50 and dt = 0.1 the step is
    // (100 - 2.5) * 0.1 = 9.75, and v becomes 95.
    const Vec2 next = getPosition() + (m_velocity + m_acceleration * dt / 2) * dt;
    m_velocity += m_acceleration * dt;
    // The step is dropped, so the pickup waits one frame in place and moves on its new heading in
    // the next.
    if (m_roamTime > 0 && isAtEdge(next)) {
        turnBack();
        return;
    }
    setPosition(next);
    if (m_reduce.isActive())
        slowDown(dt);
}

void ItemNode::slowDown(float dt)
{
    if (m_reduce.isStarting())
        setAccWithVector(m_velocity.x, m_velocity.y, m_accelerationMagnitude);
    // Once the phase is over the speed is set outright, so no rounding from the single steps
    // remains; the direction is kept.
    if (m_reduce.advance(dt)) {
        setAccWithVector(0, 0, 0);
        setSpeedWithVector(m_velocity.x, m_velocity.y, m_reduce.finalSpeed());
    }
}
