/*
 * Flies the hawk by a loop of walks and call-backs. It enters, wanders from one random target to
 * the next while fighting, and after ten seconds makes one repositioning flight before it opens
 * fire again. An arrival comes back through HawkActionCallback, which picks the next state from
 * the kind of move that ended.
 */
#include "game/boss/BossMgr.h"

#include "game/boss/HAWK.h"

namespace {

constexpr engine::Vec2 kStartingPoint{320, 1400};
constexpr int kEntrySpeed = 1000;
/// By form.
constexpr int kWanderSpeed[] = {100, 200};
constexpr float kFightTime = 10;
constexpr int kLowestTarget = 700;
constexpr int kTargetHeights = 200;

} // namespace

void BossMgr::UpdateHawk()
{
    HAWK& hawk = current<HAWK>();
    if (hawk.IsNeedBreakUp())
        hawk.BreakUp();
    if (hawk.IsNeedBreakUpJet())
        hawk.BreakUpJet();

    switch (m_state) {
    case BossState::NotEntered:
        if (letBossEnter())
            enterState(BossState::Entering);
        return;
    case BossState::Entering:
        return enterHawk();
    case BossState::OpeningFire:
        hawk.Switch();
        return openFire();
    case BossState::Fighting:
        return fightHawk();
    case BossState::Pausing:
        wanderHawk(Move::Reposition);
        // With no wait time set, runSharedState leaves this state alone until the flight's arrival
        // changes it.
        return enterState(BossState::Waiting);
    default:
        return runSharedState();
    }
}

void BossMgr::enterHawk()
{
    m_phaseTimer = 0;
    enterState(BossState::Waiting);
    current<HAWK>().SetWalkSpeed(kEntrySpeed);
    current<HAWK>().WalkTo(kStartingPoint.x, kStartingPoint.y, whenMoveEnds(&BossMgr::HawkActionCallback, Move::Entry));
}

void BossMgr::fightHawk()
{
    if (m_phaseTimer > kFightTime) {
        current<HAWK>().Unswitch();
        m_phaseTimer = 0;
        enterState(BossState::Pausing);
    }
    if (!current<HAWK>().IsWalking())
        wanderHawk(Move::Wander);
    m_phaseTimer += m_frameDelta;
}

void BossMgr::wanderHawk(Move move)
{
    const engine::Vec2 target = randomTarget(kLowestTarget, kTargetHeights);
    // The table has two entries, so m_formIndex must stay 0 or 1.
    current<HAWK>().SetWalkSpeed(kWanderSpeed[m_formIndex]);
    current<HAWK>().WalkTo(target.x, target.y, whenMoveEnds(&BossMgr::HawkActionCallback, move));
}

void BossMgr::HawkActionCallback(Move move)
{
    // The entry flight also leads to Fighting, so openFire first runs after a Reposition.
    m_state = move == Move::Reposition ? BossState::OpeningFire : BossState::Fighting;
}
