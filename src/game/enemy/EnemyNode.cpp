/*
 * Moves an enemy along its queue of track segments and keeps body, shadow, turrets and life bar
 * together on the way. After init, the builder mounts weapons, queues segments with their
 * animation steps and calls initPosition; from then on update drives the unit. It advances the
 * unit's own clock, fires when a volley is due, flies or changes segment, and then checks for
 * self-destruction and for leaving the screen. Destroying an enemy that holds the pace releases
 * the units parked in its holder.
 */
#include "game/enemy/EnemyNode.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "game/data/ConfigMgr.h"
#include "game/enemy/AnimationNode.h"
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/EnemyMgr.h"
#include "game/enemy/EnemyPaceHolder.h"
#include "game/enemy/Outline.h"
#include "game/enemy/TrackNode.h"
#include "game/util/CommonUtil.h"

using engine::Vec2;

namespace {

constexpr std::size_t kMaxMountOffsets = 32;
/// The rest between fire cycles when the rules give a negative one.
constexpr float kDefaultRest = 1;

void shift(engine::Node* node, Vec2 offset)
{
    if (!node)
        return;
    const Vec2 moved = node->getPosition() + offset;
    node->setPosition(moved.x, moved.y);
}

} // namespace

EnemyNode* EnemyNode::create(const EnemyRule* rule)
{
    auto* enemy = engine::create<EnemyNode>(rule);
    if (!enemy)
        engine::logError("EnemyNode::create PlaneNode err!");
    return enemy;
}

EnemyNode::EnemyNode() = default;

EnemyNode::~EnemyNode()
{
    removeLifeBar();
    if (m_paceHolder)
        m_paceHolder->getManager().outPaceHolder(m_paceHolder);
}

bool EnemyNode::init(const EnemyRule* rule)
{
    if (!rule) {
        engine::logError("EnemyNode::init the param is err!");
        return false;
    }
    const EnemyResInfo* resources = ConfigMgr::getEnemyResInfo(rule->enemyId);
    if (!resources) {
        engine::logError("EnemyNode::initAnimatioin get res err!");
        return false;
    }

    m_category = rule->category;
    m_enemyId = rule->enemyId;
    m_sizeClass = rule->sizeClass;
    m_holdsPace = rule->paceHolder == 1;
    m_maxLife = m_life = rule->life;
    m_score = rule->score;
    m_coins = rule->coins;
    // The copy also gives m_rotatedOutline the size that setRotation writes into.
    m_outline = m_rotatedOutline = toVectors(ruleOutline(rule->outline));

    initAnimatioin(*resources);
    m_body.sprite->setColor({rule->tint[0], rule->tint[1], rule->tint[2]});
    scheduleUpdate();
    return true;
}

void EnemyNode::setOrders(const EnemyOrders& orders)
{
    m_orders = orders;
    m_hittable = orders.hittable;
    m_nextVolleyTime = orders.firstVolleyTime;
}

void EnemyNode::setSelfKillTime(float milliseconds)
{
    m_selfKillTime = milliseconds / CommonUtil::kMillisecondsPerSecond;
}

void EnemyNode::addTrackNode(TrackNode* segment)
{
    if (segment)
        m_segments.emplace_back(segment);
}

void EnemyNode::addAnimationNode(AnimationNode* step)
{
    if (step)
        m_steps.emplace_back(step);
}

void EnemyNode::addWeaponNode(WeaponNode* weapon, Vec2 offset)
{
    if (!weapon) {
        engine::logError("EnemyNode::addWeaponNode the param is err!");
        return;
    }
    m_weapons.emplace_back(weapon);
    // Turrets past the 32nd have no stored offset, and setRotation puts them at the enemy's
    // centre.
    if (m_mountOffsets.size() < kMaxMountOffsets)
        m_mountOffsets.push_back(offset);
    weapon->registerEventCallBack([this](WeaponEvent code, WeaponBase* turret) { weaponCallback(code, *turret); });
    // A turret without a texture is not drawn but still fires with the others. The offset counts
    // from the origin, so turrets are mounted before the enemy is placed, and setPosition then
    // carries them along.
    if (weapon->getTexture()) {
        addChild(weapon);
        weapon->setPosition(offset.x, offset.y);
    }
}

void EnemyNode::setBarrageCycle(const BarrageNpc* barrage, float repeatSeconds)
{
    const auto cycle = barrage ? barrage->cycleTime(repeatSeconds < 0 ? kDefaultRest : repeatSeconds) : std::nullopt;
    // The longest cycle sets the pace: turrets that need 2 and 3.5 seconds give 3.5, so the slower
    // one can finish. An endless barrage has no cycle and changes nothing.
    if (cycle)
        m_fireCycle = m_fireCycle == kNever ? *cycle : std::max(m_fireCycle, *cycle);
}

void EnemyNode::initPosition()
{
    setPosition(m_segments.empty() ? Vec2() : m_segments.front()->getStart());
}

void EnemyNode::setPaceHolder(EnemyPaceHolder* holder)
{
    if (engine::verify(holder, "EnemyNode::setPaceHolder the target is NULL"))
        m_paceHolder.reset(holder);
}

void EnemyNode::discardPaceHolder()
{
    m_paceHolder = nullptr;
}

void EnemyNode::update(float dt)
{
    // The clock stops as well, so a locked unit later resumes with the waiting times it had left.
    if (m_status == EnemyStatus::Finished || m_locked || m_segments.empty())
        return;
    m_clock += dt;
    checkFire(m_clock);

    // Changing segment takes up one update, in which the unit does not move.
    if (m_segments.front()->checkTrackVaild())
        fly(dt);
    else if (!nextSegment())
        return;

    if (m_selfKillTime && m_clock > *m_selfKillTime) {
        setStatus(kEnemyOwner, EnemyStatus::Finished);
        m_selfKillTime = kNever;
    } else if (!engine::Rect({}, engine::winSize()).contains(m_place)) {
        // Tests the unit's point, not its outline, and raises the event again in each update that
        // finds it outside.
        executeEvent(kEnemyOwner, NPC_EVENT_OUT_SCREEN, m_place, nullptr);
    }
}

void EnemyNode::checkFire(float clock)
{
    if (clock <= m_nextVolleyTime)
        return;
    for (WeaponNode* turret : m_weapons)
        turret->restartFire();
    // Counted from the planned time rather than from the clock, so late frames do not add up: a
    // first volley at 2 and a cycle of 3.5 plan 2, 5.5 and 9.
    m_nextVolleyTime += m_fireCycle;
}

bool EnemyNode::nextSegment()
{
    m_segments.pop_front();
    if (!m_steps.empty())
        m_steps.pop_front();
    if (!m_segments.empty())
        return true;
    // A falling unit has been shot down, and must not count as escaped too.
    if (!m_crashing)
        executeEvent(kEnemyOwner, NPC_EVENT_TRACK_END, m_place, nullptr);
    return false;
}

void EnemyNode::fly(float dt)
{
    Vec2 point = m_place;
    m_segments.front()->getTrackPoint(&point.x, &point.y, dt);
    // An air unit that is leaving no longer follows its track, though the segment is still
    // stepped.
    if (m_status != EnemyStatus::Leaving || m_category != EnemyCategory::kAir) {
        setPosition(point);
        deliver(kEnemyOwner, NPC_EVENT_MOVE, point, nullptr);
    }
    // A step that comes up while the status is not Normal stays pending as long as its segment
    // lasts.
    if (!m_steps.empty() && !m_steps.front()->applied && m_status == EnemyStatus::Normal)
        applyStep(*m_steps.front());
}

void EnemyNode::applyStep(AnimationNode& step)
{
    step.applied = true;
    if (step.firstFrame == AnimationNode::kNoFrame || step.lastFrame == AnimationNode::kNoFrame)
        return;
    setRotation(static_cast<float>(step.rotation));
    if (EnemyId::spins(m_enemyId))
        spin();
    else
        playAnimation(step.firstFrame, step.lastFrame, step.runTime, step.loop);
}

void EnemyNode::setPosition(float x, float y)
{
    // Shifting by the difference keeps the parts' distances: from (100, 500) to (100, 490) each
    // moves by (0, -10).
    const Vec2 offset = Vec2(x, y) - m_place;
    shift(m_body.sprite, offset);
    shift(m_shadow.sprite, offset);
    for (WeaponNode* turret : m_weapons)
        shift(turret, offset);
    m_place = {x, y};
    placeLifeBar();
}

void EnemyNode::getPosition(float* x, float* y) const
{
    *x = m_place.x;
    *y = m_place.y;
}

void EnemyNode::setRotation(float degrees)
{
    m_body.sprite->setRotation(degrees);
    if (m_shadow.sprite)
        m_shadow.sprite->setRotation(degrees);

    // The helper takes whole degrees in the opposite sense, so at 30.7 the mounts and the outline
    // turn by 30.
    const auto turn = [anticlockwise = -static_cast<int>(degrees)](Vec2 point) {
        return GeometryUtil::turned(point, anticlockwise);
    };
    for (std::size_t i = 0; i < m_weapons.size(); ++i) {
        // Worked out from the unrotated offset each time, so repeated turns pile up no rounding
        // error.
        const Vec2 mount = m_place + (i < m_mountOffsets.size() ? turn(m_mountOffsets[i]) : Vec2());
        m_weapons[i]->setPosition(mount.x, mount.y);
    }
    std::ranges::transform(m_outline, m_rotatedOutline.begin(), turn);
}

void EnemyNode::moveOffset(float dx, float dy, float distance)
{
    const Vec2 offset = GeometryUtil::alongVector(dx, dy, distance);
    // Only segments still in the queue are changed; m_place stays as it is until the next track
    // point.
    for (TrackNode* segment : m_segments)
        segment->changeTrack(offset.x, offset.y);
}
