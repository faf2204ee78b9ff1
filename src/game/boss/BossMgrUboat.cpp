/*
 * Drives the U-boat through rounds of thirty seconds in which it opens fire and wanders between
 * random targets. When the time is up it either dives, stays under for five seconds and surfaces
 * at a new place, or, if NeedHide is false, moves to another spot and opens fire again. Moves end
 * in call-backs that choose what comes next.
 */
#include "game/boss/BossMgr.h"

#include "game/boss/UBOAT.h"

namespace {

constexpr float kFightTime = 30;
constexpr float kTimeUnderWater = 5;
constexpr int kLowestTarget = 600;
constexpr int kLowestDescent = 480;
constexpr int kTargetHeights = 400;

} // namespace

void BossMgr::UpdateUboat()
{
    switch (m_state) {
    case BossState::NotEntered:
        if (letBossEnter())
            surfaceUboat(&BossMgr::UboatActionCallback);
        return;
    case BossState::OpeningFire:
        return openFire();
    case BossState::Fighting:
        return fightUboat();
    case BossState::Surfacing:
        return surfaceUboat(&BossMgr::ActionCallback);
    case BossState::Descending:
        return descendUboat();
    default:
        return runSharedState();
    }
}

void BossMgr::surfaceUboat(Reaction reaction)
{
    const engine::Vec2 place = randomTarget(kLowestTarget, kTargetHeights);
    const bool rising = current<UBOAT>().Unhide(place.x, place.y, whenMoveEnds(reaction, Move::Surface));
    // If nothing rises, no arrival is awaited and fire opens on the next update.
    enterState(rising ? BossState::Waiting : BossState::OpeningFire);
}

void BossMgr::fightUboat()
{
    UBOAT& uboat = current<UBOAT>();
    if (m_phaseTimer > kFightTime) {
        m_phaseTimer = 0;
        // Hide must report back only after it returns: entering Waiting clears the wait that the
        // end of the dive sets.
        if (!uboat.NeedHide())
            enterState(BossState::Descending);
        else if (uboat.Hide(whenMoveEnds(&BossMgr::UboatActionCallback, Move::Dive)))
            enterState(BossState::Waiting);
        else
            enterState(BossState::OpeningFire);
    }

    // A walk would replace the call-back of a dive that has just begun, and the U-boat would never surface.
    if (m_state != BossState::Waiting && !uboat.IsWalking()) {
        const engine::Vec2 target = randomTarget(kLowestTarget, kTargetHeights);
        uboat.WalkTo(target.x, target.y, whenMoveEnds(&BossMgr::UboatActionCallback, Move::Wander));
    }
    m_phaseTimer += m_frameDelta;
}

void BossMgr::descendUboat()
{
    const engine::Vec2 target = randomTarget(kLowestDescent, kTargetHeights);
    current<UBOAT>().SetWalkSpeed(UBOAT::kCruisingSpeed);
    current<UBOAT>().WalkTo(target.x, target.y, whenMoveEnds(&BossMgr::UboatActionCallback, Move::Descent));
    enterState(BossState::Waiting);
}

void BossMgr::UboatActionCallback(Move move)
{
    // The state is still Waiting when a dive ends, so setting the wait is enough to bring on
    // Surfacing once more than five seconds have passed.
    if (move == Move::Dive)
        setWait(kTimeUnderWater, BossState::Surfacing);
    else
        m_state = move == Move::Wander ? BossState::Fighting : BossState::OpeningFire;
}
