/*
 * Turns each event into its effect on the unit's status and look, and passes most of them to the
 * one receiver shared by all enemies. Hits, track ends and outside status requests come in through
 * executeEvent, which calls die, escape or the broken look. The order of status change and
 * delivery differs by event, and it decides what the receiver reads from getStatus.
 */
#include "game/enemy/EnemyNode.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

using engine::Vec2;

namespace {

constexpr float kFadeTime = 2;
constexpr float kCrashTime = 1.5f;
constexpr float kCrashScale = 0.5f;

} // namespace

NpcEventHandler EnemyNode::m_callback;

void EnemyNode::registerCallBack(NpcEventHandler handler)
{
    if (!handler)
        engine::log("EnemyNode::registerCallBack the param is NULL");
    m_callback = std::move(handler);
}

void EnemyNode::deliver(int owner, NpcEvent code, Vec2 position, BulletBase* bullet)
{
    if (m_callback)
        m_callback(owner, code, this, position, bullet);
}

void EnemyNode::setStatus(int owner, EnemyStatus status)
{
    if (!isAlive() || (status != EnemyStatus::Broken && status != EnemyStatus::Finished))
        return;
    // Killing goes through the broken event first, even for a unit that is already broken. Neither
    // event carries a bullet.
    executeEvent(owner, NPC_EVENT_BROKEN, m_place, nullptr);
    if (status == EnemyStatus::Finished)
        executeEvent(owner, NPC_EVENT_DIE, m_place, nullptr);
}

void EnemyNode::executeEvent(int owner, NpcEvent code, Vec2 position, BulletBase* bullet)
{
    switch (code) {
    case NPC_EVENT_BORN:
        if (EnemyId::fades(m_enemyId))
            fade(engine::fadeIn(kFadeTime));
        return deliver(owner, code, position, bullet);
    case NPC_EVENT_MOVE:
        if (m_category == EnemyCategory::kSea)
            startWaves();
        return;
    case NPC_EVENT_HIT:
    case NPC_EVENT_OUT_SCREEN:
        return deliver(owner, code, position, bullet);
    case NPC_EVENT_BROKEN:
        showBroken();
        startSparks();
        deliver(owner, code, position, bullet);
        // Set after delivery, so the receiver still reads the previous status during this event.
        m_status = EnemyStatus::Broken;
        return;
    case NPC_EVENT_TRACK_END:
        escape();
        return deliver(owner, code, position, bullet);
    case NPC_EVENT_DIE:
        return die(owner, position, bullet);
    default:
        return;
    }
}

void EnemyNode::fade(engine::Action* fading)
{
    m_hittable = false;
    m_body.sprite->runAction(engine::sequence(fading, engine::call([this] { actionCallfunc(); })));
}

// Ends both fades: a unit that has faded in becomes hittable, and one that has faded out is
// finished. During a crash it does nothing, because crashCallback finishes the unit when the fall
// ends.
void EnemyNode::actionCallfunc()
{
    if (isAlive())
        m_hittable = true;
    else if (!m_crashing)
        m_status = EnemyStatus::Finished;
}

void EnemyNode::escape()
{
    if (EnemyId::fades(m_enemyId)) {
        fade(engine::fadeOut(kFadeTime));
        // Without this status the end of the fade would find the unit alive and make it hittable
        // again instead of finishing it.
        m_status = EnemyStatus::Leaving;
    } else {
        m_status = EnemyStatus::Finished;
    }
}

void EnemyNode::die(int owner, Vec2 position, BulletBase* bullet)
{
    if (m_enemyId == EnemyId::kWreckShip) {
        becomeWreck();
        deliver(owner, NPC_EVENT_DIE_WRECK, position, bullet);
        return;
    }
    m_status = EnemyStatus::Finished;
    deliver(owner, NPC_EVENT_DIE, position, bullet);
    // Runs after delivery, as it replaces Finished with Leaving for the length of the fall.
    if (isLargeAircraft())
        playCrashAnimation(kCrashTime, kCrashScale);
}

void EnemyNode::becomeWreck()
{
    m_hittable = false;
    m_status = EnemyStatus::Leaving;
    // showBroken holds this look back for the wreck ship, so it first appears here, at death.
    startBrokenLook();
    if (m_category == EnemyCategory::kSea)
        startTurretLoss();
}
