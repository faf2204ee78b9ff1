/*
 * Holds the script that the bosses share: it passes control to the routine for the boss's kind and
 * supplies the states that those routines hand back, namely timed waits and the course of a death.
 * A dying form goes from Dying to Exploding; then the second form takes over from NotEntered by
 * way of Gone, or the battle is won. enterState also drops a pending wait, while call-backs may
 * set m_state directly.
 */
#include "game/boss/BossMgr.h"

#include "game/boss/BossConfig.h"
#include "game/boss/CRAB.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/util/CommonUtil.h"

using engine::Vec2;

namespace {

constexpr int kBlastShake = 30;
constexpr int kBlastRumble = 50;
constexpr int kExplosionRumble = 10;
constexpr int kFramesPerExplosion = 8;
constexpr int kExplosionSpread = 200;

constexpr int kCraterPeriod = 20;
constexpr float kCraterScale = 1.5f;
constexpr int kCraterOpacity = 255;

constexpr float kZoomInTime = 0.1f;
constexpr float kZoomHoldTime = 0.4f;
constexpr float kZoomOutTime = 2;
constexpr float kZoom = 1.2f;

} // namespace

void BossMgr::runScript()
{
    switch (m_stage->kind) {
    case BossKind::Crab:
        return UpdateCrab();
    case BossKind::Uboat:
        return UpdateUboat();
    case BossKind::Hawk:
        return UpdateHawk();
    }
}

void BossMgr::runSharedState()
{
    // A wait time of 0 means no time limit: the state then lasts until something else changes it.
    if (m_state == BossState::Waiting && m_waitTime != 0 && m_waitTimer > m_waitTime)
        m_state = m_nextState;
    else if (m_state == BossState::Dying)
        startExploding();
    else if (m_state == BossState::Exploding)
        explode();
    else if (m_state == BossState::Gone && m_formIndex == 0)
        handOver();
    else if (m_state == BossState::Gone)
        winBattle();
}

void BossMgr::enterState(BossState state)
{
    m_state = state;
    // A wait left from an earlier state could otherwise end a later Waiting too soon, so a timed
    // wait is set after enterState, not before.
    setWait(0, BossState::NotEntered);
}

void BossMgr::setWait(float seconds, BossState next)
{
    m_nextState = next;
    m_waitTime = seconds;
    m_waitTimer = 0;
}

bool BossMgr::letBossEnter()
{
    if (!m_bornEnabled)
        return false;
    if (m_bornCallback)
        m_bornCallback();
    m_current->setVisible(true);
    return true;
}

void BossMgr::openFire()
{
    m_current->StartFire();
    m_phaseTimer = 0;
    enterState(BossState::Fighting);
}

bool BossMgr::isDying() const
{
    return m_state == BossState::Dying || m_state == BossState::Exploding || m_state == BossState::Gone;
}

// The captured form is only compared, not used, so it may be gone by the time the move ends. The
// manager itself must still exist.
std::function<void()> BossMgr::whenMoveEnds(Reaction reaction, Move move)
{
    // A move outlasts the death of its form, and must not call the script back into the fight.
    return [this, reaction, move, form = m_current.get()] {
        if (!isDying() && form == m_current.get())
            (this->*reaction)(move);
    };
}

Vec2 BossMgr::randomTarget(int lowest, int heights)
{
    const int x = Random::below(static_cast<int>(kDesignWidth));
    const int y = Random::below(heights) + lowest;
    return {x, y};
}

void BossMgr::startExploding()
{
    GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    const Vec2 centre = m_current->getBodyPosition();
    m_current->StopFire();
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, centre, Halo::Debris, true);
    game.ShakeScene(kBlastShake);
    game.SendCommand(GAME_COMMAND_STATUS_SHAKE, kBlastRumble);
    m_explosions = 0;
    enterState(BossState::Exploding);
    game.CameraScaleTo(centre, kZoomInTime, kZoomHoldTime, kZoomOutTime, kZoom);
}

void BossMgr::explode()
{
    // Tested before the next blast, so the form vanishes on the call after its last small one.
    if (m_explosions >= bossConfig(m_stage->kind, m_formIndex).explosionLimit) {
        finishExploding();
        return;
    }
    const bool isCrab = m_stage->kind == BossKind::Crab;
    if (m_frames % kFramesPerExplosion == 0) {
        const Vec2 point = CommonUtil::randomPointNear(m_current->getBodyPosition(), kExplosionSpread);
        BoomLayer::shareBoomLayer()->Play(BoomKind::Small, point, true);
        GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_STATUS_SHAKE, kExplosionRumble);
        ++m_explosions;
        m_current->FlashRapidBody();
        m_current->FlashRapidPart();
        // This sits inside the test for multiples of 8, so craters come only on frames divisible
        // by both 8 and 20, that is by 40.
        if (isCrab && m_frames % kCraterPeriod == 0)
            HoleNode::shareHoleNode(0)->Add(point.x, point.y, landSpeed(), kCraterScale, kCraterOpacity);
    }
    if (isCrab)
        current<CRAB>().UpdateMotion();
}

void BossMgr::finishExploding()
{
    GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    const Vec2 centre = m_current->getBodyPosition();
    if (m_stage->kind == BossKind::Crab)
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, centre, Halo::HugeBlast, true);
    else
        BoomLayer::shareBoomLayer()->Play(BoomKind::Large, centre, true);
    game.ShakeScene(kBlastShake);
    game.SendCommand(GAME_COMMAND_STATUS_SHAKE | GAME_COMMAND_STATUS_SHAKE_STOP, kBlastRumble);
    m_current->HideRapidBody();
    m_current->HideRapidPart();
    // A crab's HideRapidBody only rewinds its picture, so this call is what hides it.
    m_current->setVisible(false);

    // The second slot is null for a boss with one form, which skips Gone. A second form does pass
    // through Gone, where its m_formIndex of 1 leads runSharedState to winBattle.
    if (m_forms.back())
        enterState(BossState::Gone);
    else
        winBattle();
}

void BossMgr::winBattle()
{
    const Vec2 centre = m_current->getBodyPosition();
    DropItems(centre.x, centre.y);
    BattleFinish();
}

void BossMgr::handOver()
{
    Vec2 place;
    m_current->getPosition(&place.x, &place.y);
    m_current->removeFromParent();
    // m_current still holds the form here. The empty slot turns off the crab's bottom-line check.
    m_forms.front() = nullptr;

    m_current = m_forms.back();
    m_formIndex = 1;
    m_current->takeOverAt(place);
    m_current->setVisible(true);
    // The second form makes an entrance of its own, so letBossEnter runs again, with its
    // call-back.
    enterState(BossState::NotEntered);
}
