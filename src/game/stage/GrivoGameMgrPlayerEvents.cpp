/*
 * Reacts to what happens to a plane: appearing, being hit, dying and coming back. In ordinary and
 * boss stages PlayerCallBack receives the events, and a death runs in two steps: the kill starts
 * the die action and PlayerDieCallback books the loss, then the end of the action leads to
 * onPlayerCrashed, which picks the next life, the game over or the boss failure screen. BornPlayer
 * revives the plane after a delay. Endless runs go through ChallengePlayerCallBack, where one
 * death ends the run.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "game/app/KestrixGamer.h"
#include "game/combat/BKFaightTools.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/ItemNames.h"
#include "game/data/PlaneType.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/data/save/ProgressStore.h"
#include "game/effect/BoomLayer.h"
#include "game/host/ZanvoSdk.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/result/UIBossRankingFailed.h"
#include "game/stage/StageLayout.h"

namespace {

constexpr engine::Vec2 kRevivePlace{320, 200};
constexpr float kInvincibleTime = 5;
constexpr float kDeathSequenceTime = 2;
constexpr float kNextLifeDelay = 1.5f;
constexpr float kGameOverDelay = 5;

// A ram costs a tenth of the current life, cut to a whole number: 255 gives 25.5 and takes 25. As
// the share follows what is left, repeated rams cost less and less.
constexpr double kRamDamageShare = 0.1;
constexpr int kBigHitPower = 30;
constexpr int kVibrationTime = 100;
constexpr int kCrackCount = 4;
constexpr int kHitShake = 7;
constexpr int kBigPlaneHitShake = 3;

constexpr GrivoGameMgr::Zoom kCrashZoom{0.1f, 1, 3, 2};
constexpr GrivoGameMgr::Zoom kShieldZoom{0.1f, 1, 1.5f, 1.1f};
constexpr GrivoGameMgr::Zoom kHitZoom{0.1f, 0.1f, 0.1f, 1.3f};

// Used by both callbacks. The plane returns visible and firing at a fixed place, invincible for a
// while so that whatever is already there cannot kill it at once.
void onRevived(PlayerBase& plane)
{
    plane.setVisible(true);
    plane.startFire();
    plane.setPosition(kRevivePlace.x, kRevivePlace.y);
    plane.setInvincibleStatus(kInvincibleTime);
}

} // namespace

void GrivoGameMgr::PlayerCallBack(PlayerEvent code, PlayerBase* plane, const PlayerEventData& data)
{
    if (!engine::verify(plane != nullptr, "GrivoGameMgr::PlayerCallBack the player is NULL "))
        return;

    switch (code) {
    case PLAYER_EVENT_APPEARED:
        plane->setVisible(true);
        plane->startFire();
        plane->setInvincibleStatus(kInvincibleTime);
        break;
    case PLAYER_EVENT_REVIVED:
        onRevived(*plane);
        break;
    // The player's own bullets go at once, while the crash effects and the loss of a life wait for
    // the die action to end and raise PLAYER_EVENT_DIE_OVER.
    case PLAYER_EVENT_KILLED:
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
        plane->playDieAction(kDeathSequenceTime);
        PlayerDieCallback();
        break;
    case PLAYER_EVENT_DIE_OVER:
        onPlayerCrashed(*plane);
        break;
    case PLAYER_EVENT_SHIELD_OPEN:
        zoomOn(plane->getPlanePosition(), kShieldZoom);
        break;
    case PLAYER_EVENT_HIT_BULLET:
        onPlayerShot(*plane, *data.bullet);
        UIAchievementMgr::player_has_be_hit = true;
        break;
    case PLAYER_EVENT_HIT_ENEMY:
        // Only the plane in slot 0 loses blood, but a ram by any plane ends the no-damage record.
        if (plane->getOwnerId() == 0)
            plane->reduceBlood(static_cast<int>(plane->getLife() * kRamDamageShare));
        UIAchievementMgr::player_has_be_hit = true;
        break;
    default:
        break;
    }
}

void GrivoGameMgr::onPlayerShot(PlayerBase& plane, const BulletBase& bullet)
{
    plane.reduceBlood(bullet.getPower());
    if (KestrixGamer::shareKestrixGamer()->IsVibrateOn())
        ZanvoSdkOsVibrateStart(kVibrationTime);
    plane.addBrokenEffect(Random::below(kCrackCount));

    const engine::Vec2 point = bullet.getPosition();
    // This plane type gets a shake of 3 and no zoom; the others get a shake of 7 and a zoom on the
    // point of impact.
    if (getLocalPlaneType() == PlaneType::kS07) {
        BKFaightTools::ShakeScene(kBigPlaneHitShake);
    } else {
        zoomOn(point, kHitZoom);
        BKFaightTools::ShakeScene(kHitShake);
    }

    // The limit itself is not a big hit: power 30 makes a small third blast, 31 a medium one.
    const bool bigHit = bullet.getPower() > kBigHitPower;
    BoomLayer* booms = BoomLayer::shareBoomLayer();
    booms->Play(BoomKind::Spark, point, false);
    booms->Play(BoomKind::Small, point, true);
    booms->Play(bigHit ? BoomKind::Medium : BoomKind::Small, point, bigHit);
}

// Runs at the moment of the kill, before the die action has played. The boss run is settled as
// lost here, so onPlayerCrashed can rely on the outcome when it decides whether to show the
// failure screen.
void GrivoGameMgr::PlayerDieCallback()
{
    ++m_run.livesUsed;
    UIAchievementMgr::one_life_pass_scene_count = -1;
    if (SceneId::isBossMode(m_run.sceneId))
        settleOutcome(Outcome::Lost);

    if (PlayerBase* plane = localPlayer()) {
        // Drops the gun grade raised by pickups back to the one the user's upgrades give.
        plane->setMgGrade(upgradeGrade(GradeKey::kAttack));
        ShakeScene(kHeavyShake);
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, plane->getPlanePosition(), Halo::Firestorm, true);
    }
}

void GrivoGameMgr::onPlayerCrashed(const PlayerBase& plane)
{
    const engine::Vec2 point = plane.getPlanePosition();
    const Halo halo = getLocalPlaneType() == PlaneType::kS07 ? Halo::HugeBlast : Halo::Firestorm;
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, point, halo, true);
    // A crash after the win costs nothing, and must not shake or zoom the result, which is a child of the manager.
    if (m_run.resultShown)
        return;
    ShakeScene(kLightShake);
    zoomOn(point, kCrashZoom);

    // A boss run has no further lives, so it returns before any items are dropped or a revival is
    // scheduled.
    if (SceneId::isBossMode(m_run.sceneId)) {
        // Out of the zoom's reach, so that the result is whole and takes touches where it shows from its first frame.
        if (m_run.outcome == Outcome::Lost && engine::verify(m_sceneParent != nullptr, "the scene parent is NULL"))
            m_sceneParent->addChild(UIBossRankingFailed::create(), StageSceneZ::BossFailure);
        return;
    }
    // Has to come before the life count changes, because dropItems branches on m_lives. With 2
    // lives it scatters the main gun count; lowering the count to 1 first would send it down the
    // other branch.
    dropItems(point);
    // With 2 lives the count becomes 1 and BornPlayer follows in 1.5 seconds; with 1 it becomes 0
    // and the game over follows in 5.
    if (m_lives <= 1) {
        scheduleOnce(&GrivoGameMgr::showGameOver, kGameOverDelay);
        setPlaneLifeCount(0);
    } else {
        setPlaneLifeCount(m_lives - 1);
        scheduleOnce(&GrivoGameMgr::BornPlayer, kNextLifeDelay);
    }
}

void GrivoGameMgr::BornPlayer()
{
    // The plane is looked up again because this runs after a delay, when it may no longer be
    // there.
    if (PlayerBase* plane = localPlayer()) {
        plane->reviveLife();
        plane->startFire();
    }
}

// Bullet hits fall into the default branch and do nothing here. Unlike PlayerCallBack it does not
// test the plane for null, so the caller has to pass one.
void GrivoGameMgr::ChallengePlayerCallBack(PlayerEvent code, PlayerBase* plane, const PlayerEventData&)
{
    switch (code) {
    case PLAYER_EVENT_APPEARED:
        plane->setVisible(true);
        plane->startFire();
        break;
    case PLAYER_EVENT_REVIVED:
        onRevived(*plane);
        break;
    case PLAYER_EVENT_KILLED:
        plane->playDieAction(kDeathSequenceTime);
        // The coins are credited at the kill, before the die action ends and endEndlessRun is
        // called.
        QvtAddCoin(GetPlayerCoin());
        break;
    case PLAYER_EVENT_DIE_OVER:
        endEndlessRun();
        break;
    // A ram kills the slot 0 plane outright instead of taking a share of its life.
    case PLAYER_EVENT_HIT_ENEMY:
        if (plane->getOwnerId() == 0)
            plane->killPlayer();
        break;
    default:
        break;
    }
}
