/*
 * Runs the timed effects of a damaged, moving or dying unit: sparks, wakes, the shrinking fall of
 * a large aircraft and the turret-by-turret loss of a wreck. The events start them, and the
 * repeating callbacks check for the Finished status before they draw or wreck anything. The fall
 * also drives the status, holding it at Leaving until its action ends.
 */
#include "game/enemy/EnemyNode.h"

#include "engine/action/Actions.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/util/CommonUtil.h"

using engine::Vec2;

namespace {

constexpr float kSparkInterval = 0.15f;
constexpr Vec2 kFirstBlaze{0, -200};
constexpr Vec2 kSecondBlaze{60, -130};
constexpr int kSparkSpread = 100;

constexpr float kWaveInterval = 0.25f;

constexpr float kTurretLossInterval = 0.15f;
constexpr float kFinalBlastDelay = 0.3f;
constexpr int kFinalBlastShake = 10;

void wreck(WeaponNode& turret)
{
    turret.setStatus(false);
    turret.playAnimation(WeaponAnimation::Destroyed);
}

} // namespace

void EnemyNode::startSparks()
{
    if (m_sizeClass <= 0 || (m_category != EnemyCategory::kAir && m_category != EnemyCategory::kAirGliding))
        return;
    // A unit can receive the broken event more than once, so the old timer is dropped before a new
    // one is set.
    unschedule(&EnemyNode::playBrokenAnimation);
    schedule(&EnemyNode::playBrokenAnimation, kSparkInterval);
}

void EnemyNode::playBrokenAnimation()
{
    if (m_status == EnemyStatus::Finished) {
        unschedule(&EnemyNode::playBrokenAnimation);
        return;
    }
    if (Random::oneIn(2)) {
        BoomLayer& explosions = *BoomLayer::shareBoomLayer();
        explosions.Play(BoomKind::Blaze, m_place + kFirstBlaze, true);
        // The counter also advances on ticks that draw nothing, so the second blaze needs both a
        // lucky draw and an even tick.
        if (m_sparkTicks % 2 == 0)
            explosions.Play(BoomKind::Blaze, m_place + kSecondBlaze, true);
        explosions.Play(BoomKind::Small, CommonUtil::randomPointNear(m_place, kSparkSpread), true);
    }
    ++m_sparkTicks;
}

void EnemyNode::startWaves()
{
    // The first wake appears at once; the timer would otherwise leave a gap of a quarter of a
    // second.
    WaterLayer::shareWaterLayer()->Play(SplashKind::Wake, m_place);
    unschedule(&EnemyNode::playWaveAnimation);
    schedule(&EnemyNode::playWaveAnimation, kWaveInterval);
}

void EnemyNode::playWaveAnimation()
{
    if (m_status == EnemyStatus::Finished)
        unschedule(&EnemyNode::playWaveAnimation);
    else
        WaterLayer::shareWaterLayer()->Play(SplashKind::Wake, m_place);
}

void EnemyNode::playCrashAnimation(float seconds, float scale)
{
    m_hittable = false;
    m_crashing = true;
    // die has already set Finished, at which the manager would remove the unit. Going back to
    // Leaving keeps it in place until crashCallback.
    m_status = EnemyStatus::Leaving;
    unschedule(&EnemyNode::playBrokenAnimation);
    for (WeaponNode* turret : m_weapons)
        turret->removeFromParent();
    removeLifeBar();

    m_body.sprite->runAction(
        engine::sequence(engine::scaleTo(seconds, scale), engine::call([this] { crashCallback(); })));
    // The shadow is not a child of the unit, so it does not shrink with the body and needs its own
    // action.
    if (m_shadow.sprite)
        m_shadow.sprite->runAction(engine::scaleTo(seconds, scale));
}

void EnemyNode::crashCallback()
{
    // The status is set before delivery, so the receiver of the crash event already sees a
    // finished unit.
    m_status = EnemyStatus::Finished;
    deliver(kEnemyOwner, NPC_EVENT_CRASH, m_place, nullptr);
}

void EnemyNode::startTurretLoss()
{
    m_turretsLost = 0;
    // With 3 turrets, m_turretsLost values 0, 1 and 2 wreck one turret each, and value 3 schedules
    // the final blast 0.3 seconds later. That takes one tick more than there are turrets.
    schedule(&EnemyNode::destroyWeaponDelay, kTurretLossInterval, static_cast<int>(m_weapons.size()) + 1);
}

void EnemyNode::destroyWeaponDelay()
{
    if (m_status == EnemyStatus::Finished)
        return;
    if (m_turretsLost < m_weapons.size())
        wreck(*m_weapons[m_turretsLost]);
    else if (m_turretsLost == m_weapons.size())
        scheduleOnce(&EnemyNode::destroyWeaponDelayEx, kFinalBlastDelay);
    ++m_turretsLost;
}

void EnemyNode::destroyWeaponDelayEx()
{
    for (WeaponNode* turret : m_weapons)
        wreck(*turret);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::LargeBlast);
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(kFinalBlastShake);
}
