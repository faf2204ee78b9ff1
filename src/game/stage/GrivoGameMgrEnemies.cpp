/*
 * Turns what happens to enemies into effects, loot, score, achievements and the arrival of the
 * boss. NpcCallback and ChallengeNpcCallback handle the same events, and addPlayLayers registers
 * one of them for a stage, the challenge one for endless runs. Outside endless runs a death passes
 * through watchTurningPoints, onEnemyKilled and creditKill, which deal with the progress of the
 * gate, the spoils and the score in turn. The counts gather in m_run, which is emptied when the
 * stage is unloaded.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/EnemyNode.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/EnemyEffects.h"
#include "game/stage/StageLayout.h"
#include "game/widget/UiUtil.h"

namespace {

constexpr float kGateEndDelay = 5;
constexpr float kBossEntryDelay = 3;

constexpr int kLongShip = 14;
constexpr int kTurretedShip = 16;
constexpr int kEndlessLinkedEnemy = 34;

constexpr int kSmoulderingSizeClass = 3;
constexpr int kSmoulderOdds = 20;
constexpr int kKnockedOutCoins = 3;
constexpr float kKnockedOutCoinRadius = 50;
constexpr int kSelfDestructRing = 12;
constexpr int kDeathRing = 6;
constexpr int kEndlessMediumCoins = 5;

// Size class 0 fails this test, whatever its category. The comparison relies on the order of
// EnemyCategory: all values up to and including kAirGliding pass, so where a new category is
// inserted decides whether it breaks up.
bool breaksInTheAir(const EnemyNode& enemy)
{
    return enemy.getSizeClass() > 0 && enemy.getCategory() <= EnemyCategory::kAirGliding;
}

// Both handlers call this when an enemy breaks. Size class 0 and gate bosses keep the rhythm they
// had.
void enrage(EnemyNode& enemy)
{
    constexpr float kTwiceAsOften = 0.5f;
    if (enemy.getSizeClass() > 0 && !enemy.isGateBoss())
        enemy.changeFireRhythm(kTwiceAsOften);
}

} // namespace

// The enemy must not be null, since almost all cases dereference it. The bullet may be null, which
// marks a hit that no bullet made.
void GrivoGameMgr::NpcCallback(int owner, NpcEvent code, EnemyNode* enemy, engine::Vec2 position, BulletBase* bullet)
{
    // The link is drawn from the local plane, so without one there is nothing to draw. Birth and
    // the end of a track both use it.
    const auto showLink = [&] {
        if (EnemyId::spins(enemy->getEnemyId()) && enemy->isLinked() && localPlayer())
            EnemyEffects::playLink(localPlayer()->getPlanePosition(), *enemy);
    };

    switch (code) {
    case NPC_EVENT_BORN:
        if (enemy->isGateBoss())
            BossBornCallback();
        showLink();
        break;
    case NPC_EVENT_MOVE:
        EnemyEffects::playTrail(*enemy, position);
        // The draw comes second, so enemies of other size classes do not use up a random number on
        // their moves.
        if (enemy->getSizeClass() == kSmoulderingSizeClass && Random::oneIn(kSmoulderOdds)) {
            BoomLayer::shareBoomLayer()->Play(BoomKind::Large, position, true);
            EnemyEffects::DropHole(*enemy, position, m_run.sceneId);
        }
        break;
    case NPC_EVENT_HIT:
        onEnemyHit(*enemy, position, bullet);
        break;
    case NPC_EVENT_BROKEN:
        onEnemyBroken(*enemy);
        break;
    case NPC_EVENT_OUT_SCREEN:
        break;
    case NPC_EVENT_TRACK_END:
        // An enemy that flies off at the end of its track moves the gate on just as a death does.
        // Without this call, a gate boss that left alive would schedule no gate switch and the
        // last group no boss.
        watchTurningPoints(*enemy);
        showLink();
        UIAchievementMgr::has_enemy_survival = true;
        break;
    case NPC_EVENT_DIE:
        watchTurningPoints(*enemy);
        onEnemyKilled(*enemy, position);
        creditKill(owner, *enemy);
        break;
    case NPC_EVENT_DIE_WRECK:
        // The wreck ship pays its loot here. onEnemyKilled leaves this id out, so the two events
        // do not both pay for it.
        if (enemy->getEnemyId() == EnemyId::kWreckShip) {
            ShakeScene(kLightShake);
            BoomLayer::shareBoomLayer()->Play(BoomKind::Large, position, true);
            EnemyEffects::dropLoot(*enemy, position, enemy->getCoins());
        }
        creditKill(owner, *enemy);
        break;
    case NPC_EVENT_CRASH:
        EnemyEffects::playCrash(position);
        EnemyEffects::playWreckLanding(*enemy, position, m_run.sceneId);
        break;
    }
}

// The owner is ignored and there is no call to creditKill or watchTurningPoints, so these events
// add no kill score and schedule neither a gate switch nor a boss.
void GrivoGameMgr::ChallengeNpcCallback(int, NpcEvent code, EnemyNode* enemy, engine::Vec2 position, BulletBase* bullet)
{
    switch (code) {
    case NPC_EVENT_BORN:
    case NPC_EVENT_TRACK_END:
        if (enemy->getEnemyId() == kEndlessLinkedEnemy && localPlayer())
            EnemyEffects::playLink(localPlayer()->getPlanePosition(), *enemy);
        break;
    case NPC_EVENT_MOVE:
        EnemyEffects::playTrail(*enemy, position);
        break;
    case NPC_EVENT_HIT:
        EnemyEffects::playHit(position, bullet != nullptr);
        break;
    case NPC_EVENT_BROKEN:
        if (breaksInTheAir(*enemy))
            EnemyEffects::playBreak(*enemy);
        enrage(*enemy);
        break;
    case NPC_EVENT_DIE: {
        EnemyEffects::playDeath(*enemy, position);
        // Size class 1 pays a flat 5 coins if it carries any: 1 coin or 20 both become 5, while 0
        // stays 0. Other size classes pay what they carry.
        const bool fixedPrize = enemy->getCoins() > 0 && enemy->getSizeClass() == 1;
        EnemyEffects::dropLoot(*enemy, position, fixedPrize ? kEndlessMediumCoins : enemy->getCoins());
        break;
    }
    case NPC_EVENT_CRASH:
        EnemyEffects::playCrash(position);
        break;
    default:
        break;
    }
}

// A gate boss takes precedence: if it also reports isLastGroup, the gate switch is scheduled and
// the boss entry is not.
void GrivoGameMgr::watchTurningPoints(const EnemyNode& enemy)
{
    if (enemy.isGateBoss()) {
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
        BossModeDropItems(kStageCentre.x, kStageCentre.y);
        // The items are dropped before this wait of 5 seconds begins, which leaves time to collect
        // them.
        scheduleOnce(&GrivoGameMgr::SwitchGateNextDelay, kGateEndDelay);
    } else if (enemy.isLastGroup()) {
        scheduleOnce(&GrivoGameMgr::bossBornCallFunc, kBossEntryDelay);
        engine::log("GrivoGameMgr::NpcCallback born boss!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
}

void GrivoGameMgr::onEnemyHit(const EnemyNode& enemy, engine::Vec2 position, const BulletBase* bullet)
{
    EnemyEffects::playHit(position, bullet != nullptr);
    if (enemy.getCategory() == EnemyCategory::kSea)
        WaterLayer::shareWaterLayer()->Play(enemy.getSizeClass() == 0 ? SplashKind::Small : SplashKind::Large,
                                            position);
    // This enemy can pay coins on a hit, on top of what its death drops.
    if (enemy.getEnemyId() == EnemyId::kBulletProof && Random::oneIn(2))
        ItemSystem::shareItemSystem()->addItems(ITEM_KIND_COIN, kKnockedOutCoins, kKnockedOutCoinRadius, position.x,
                                                position.y);
    // Owner 0 is also the one whose kills creditKill counts. A hit without a bullet, or with one
    // whose hit flag is unset, still plays its effects but is not counted.
    if (bullet && bullet->getHitFlag() && bullet->getOwnerId() == 0)
        countEnemyHit();
}

void GrivoGameMgr::onEnemyBroken(EnemyNode& enemy)
{
    // This test is independent of the next one, so a long ship that also passes breaksInTheAir
    // gets both sets of effects.
    if (enemy.getEnemyId() == kLongShip) {
        EnemyEffects::playHullBlasts(enemy, BoomKind::Small);
        SoundPlayer::shareSoundPlayer()->Play(SoundId::SmallBlast);
    }
    if (breaksInTheAir(enemy)) {
        EnemyEffects::wreckTurrets(enemy, BoomKind::Medium, false);
        EnemyEffects::playBreak(enemy);
    }
    enrage(enemy);
}

void GrivoGameMgr::onEnemyKilled(const EnemyNode& enemy, engine::Vec2 position)
{
    if (enemy.isGateBoss())
        UIAchievementMgr::check_achievement(E_ACHIEVEMENT_BOMB_KILLS_BOSS);
    if (enemy.getEnemyId() != EnemyId::kWreckShip)
        EnemyEffects::dropLoot(enemy, position, enemy.getCoins());
    if (enemy.getCategory() == EnemyCategory::kGround)
        EnemyEffects::DropHole(enemy, position, m_run.sceneId);

    if (enemy.getEnemyId() == kLongShip)
        EnemyEffects::playHullBlasts(enemy, BoomKind::Medium);
    else if (enemy.getEnemyId() == kTurretedShip)
        EnemyEffects::wreckTurrets(enemy, BoomKind::Large, true);
    EnemyEffects::playDeath(enemy, position);

    // One ring at most: an enemy with both traits gets the ring of 12, not a second one of 6.
    if (enemy.isSelfDestructing())
        EnemyEffects::PlayNpcDieBarrage(kSelfDestructRing, position);
    else if (enemy.hasDeathRing())
        EnemyEffects::PlayNpcDieBarrage(kDeathRing, position);
}

void GrivoGameMgr::creditKill(int owner, const EnemyNode& enemy)
{
    if (owner != 0)
        return;
    m_run.killScore += enemy.getScore();
    ++m_run.enemiesDestroyed;
}

void GrivoGameMgr::bossBornCallFunc()
{
    BossMgr::shareBossMgr()->EnableBossBorn();
}

// BossMgr takes this as a bare function pointer without an object, so it reaches the stage through
// shareGrivoGameMgr. NpcCallback also calls it for a gate boss.
void GrivoGameMgr::BossBornCallback()
{
    constexpr int kBlinks = 5;
    constexpr std::uint8_t kAlertOpacity = 100;
    constexpr float kRiseTime = 0.6f;
    constexpr float kFallTime = 0.4f;

    GrivoGameMgr* manager = shareGrivoGameMgr();
    manager->addChild(UiUtil::showBossWarningTip(), StageZ::BossWarning);
    // One blink takes 0.6 + 0.4 = 1 second, so 5 blinks last 5 seconds. They end at opacity 0,
    // which leaves nothing to see although the layer stays visible. The layer exists from
    // addPlayLayers until the unload.
    if (engine::Node* red = manager->m_run.redLayer) {
        red->setOpacity(0);
        red->setVisible(true);
        red->runAction(engine::repeat(
            engine::sequence(engine::fadeTo(kRiseTime, kAlertOpacity), engine::fadeTo(kFallTime, 0)), kBlinks));
    }
}

void GrivoGameMgr::BossDieCallback()
{
    ++shareGrivoGameMgr()->m_run.bossesKilled;
}
