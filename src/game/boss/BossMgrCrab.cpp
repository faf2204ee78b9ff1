/*
 * Runs the crab's fight frame by frame: the land first carries the body down, then the current
 * state decides what the crab does. It stands while it drifts down to its stop point, walks back
 * up to its turn point, and so swings between the two. Waiting and the stages of a death are left
 * to runSharedState.
 */
#include "game/boss/BossMgr.h"

#include "game/boss/BossConfig.h"
#include "game/boss/CRAB.h"
#include "game/util/CommonUtil.h"

namespace {

constexpr float kEntryWait = 3;
/// A first form that the land carries below this line dies.
constexpr float kBottomLine = 500;

} // namespace

void BossMgr::UpdateCrab()
{
    if (m_state != BossState::NotEntered)
        UpdateCrabMovingOverLand();
    // The front slot is null once handOver has run, so this rule binds the first form alone.
    // IsDead keeps the kill and its call-back from repeating.
    if (BossForm* first = m_forms.front().get();
        first && first->getBodyPosition().y < kBottomLine && !first->IsDead()) {
        first->Kill();
        BossDeadCallback();
    }
    current<CRAB>().TrackPoint();
    current<CRAB>().setMolSpeed(landSpeed());

    switch (m_state) {
    case BossState::NotEntered:
        return enterCrab();
    case BossState::Pausing:
        return standCrab();
    case BossState::Walking:
        return walkCrab();
    default:
        return runSharedState();
    }
}

float BossMgr::landSpeed() const
{
    return m_stage->walkFactor * CommonUtil::kMillisecondsPerSecond;
}

void BossMgr::UpdateCrabMovingOverLand()
{
    // Down is negative: at a walkFactor of 0.065, a frame of 0.02 s lowers the crab by 1.3 px.
    current<CRAB>().MovingWholeBody(-(m_frameDelta * CommonUtil::kMillisecondsPerSecond * m_stage->walkFactor));

    // The second form rides on the first until it takes over.
    if (BossForm* rider = m_forms.back().get(); rider && m_formIndex == 0) {
        const engine::Vec2 place = m_current->getBodyPosition();
        rider->HideRapidPart();
        rider->SetRapidBodyPosition(place.x, place.y);
    }
}

void BossMgr::enterCrab()
{
    if (!letBossEnter())
        return;
    current<CRAB>().UnhideWeapon();
    for (const auto& form : m_forms) {
        if (auto* crab = static_cast<CRAB*>(form.get())) {
            crab->UnhideRapidBody();
            crab->UnhideRapidPart();
            crab->setVisible(true);
        }
    }
    enterState(BossState::Waiting);
    // Must follow enterState, which clears any wait.
    setWait(kEntryWait, BossState::Pausing);
}

void BossMgr::standCrab()
{
    if (m_current->getBodyPosition().y > bossConfig(BossKind::Crab, m_formIndex).stopPoint.y)
        return;
    // The first form opens fire as it starts to climb, the second when it has reached its turn
    // point.
    if (m_formIndex == 0)
        m_current->StartFire();
    m_current->StartMotion();
    enterState(BossState::Walking);
}

void BossMgr::walkCrab()
{
    CRAB& crab = current<CRAB>();
    if (crab.getBodyPosition().y < bossConfig(BossKind::Crab, m_formIndex).turnPoint.y) {
        // At twice the pace of its dying stagger.
        crab.UpdateMotion();
        crab.UpdateMotion();
        return;
    }
    if (m_formIndex == 1)
        crab.StartFire();
    crab.PauseMotion();
    enterState(BossState::Pausing);
}
