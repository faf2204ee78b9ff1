/*
 * Turns the events of a player's plane into damage, death, revival and the end of a run.
 * PlayerCallBack hands a kill to PlayerDieCallback and the end of the death sequence to
 * onPlayerCrashed, which shows the boss failure or takes a life and schedules BornPlayer or
 * showGameOver. ChallengePlayerCallBack does the same work for endless runs, which finish in
 * endEndlessRun. The steps share m_run and m_lives, and several of them rely on what an earlier
 * one left there.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/combat/BKFaightTools.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/ItemNames.h"
#include "game/data/PlaneType.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/host/DataCheckMgr.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/GameLostDialog.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/screen/result/ChallengeDialog.h"
#include "game/screen/result/UIBossRankingFailed.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"

namespace {

constexpr engine::Vec2 kRevivePlace{320, 200};
constexpr float kInvincibleTime = 5;
constexpr float kDeathSequenceTime = 2;
constexpr float kNextLifeDelay = 1.5f;
constexpr float kGameOverDelay = 5;
constexpr float kVoiceDelay = 3;
constexpr int kLivesStoredOnContinue = 3;

constexpr double kRamDamageShare = 0.1;
constexpr int kBigHitPower = 30;
constexpr int kVibrationTime = 100;
constexpr int kCrackCount = 4;
constexpr int kHitShake = 7;
constexpr int kBigPlaneHitShake = 3;

// The fields are the time in, the time held, the time back and the scale. These times add up to
// 4.1 seconds, which fits within the 5 of kGameOverDelay, so the view is back before the dialog
// appears.
constexpr GrivoGameMgr::Zoom kCrashZoom{0.1f, 1, 3, 2};
constexpr GrivoGameMgr::Zoom kShieldZoom{0.1f, 1, 1.5f, 1.1f};
constexpr GrivoGameMgr::Zoom kHitZoom{0.1f, 0.1f, 0.1f, 1.3f};

// Serves both event handlers. The plane returns at a fixed place, not where it was lost.
void onRevived(PlayerBase& plane)
{
    plane.setVisible(true);
    plane.startFire();
    plane.setPosition(kRevivePlace.x, kRevivePlace.y);
    plane.setInvincibleStatus(kInvincibleTime);
}

void recordEndlessRun(int distance)
{
    save_life_achieve(distance);
    // The row is looked up in the list as it stands before replace_current_user_and_save changes
    // it, so these calls must keep their order.
    BKSetIntegerForKey(GameRanking::kEndlessRowKey,
                       get_current_player_ranking_idx(GameRanking::getRankingDatas(GameRanking::kEndlessListKey)));
    engine::Settings::flush();
    replace_current_user_and_save(GameRanking::kEndlessListKey);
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
    case PLAYER_EVENT_KILLED:
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
        // The kill only starts the two-second death sequence. The life is taken later, in
        // onPlayerCrashed, on PLAYER_EVENT_DIE_OVER.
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
        // This event must carry a bullet, as the pointer is dereferenced here.
        onPlayerShot(*plane, *data.bullet);
        UIAchievementMgr::player_has_be_hit = true;
        break;
    case PLAYER_EVENT_HIT_ENEMY:
        // Ramming costs a tenth of the life still left, cut to a whole number: 95 loses 9, and
        // anything below 10 loses nothing. A plane with another owner id is spared, yet the
        // achievement flag below is set for it too.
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
    if (getLocalPlaneType() == PlaneType::kS07) {
        BKFaightTools::ShakeScene(kBigPlaneHitShake);
    } else {
        // Lasts about 0.3 seconds in all, and replaces any zoom in progress, since zoomOn cancels
        // the running phases.
        zoomOn(point, kHitZoom);
        BKFaightTools::ShakeScene(kHitShake);
    }

    // A power of exactly 30 still counts as small; 31 brings the Medium explosion.
    const bool bigHit = bullet.getPower() > kBigHitPower;
    BoomLayer* booms = BoomLayer::shareBoomLayer();
    booms->Play(BoomKind::Spark, point, false);
    booms->Play(BoomKind::Small, point, true);
    booms->Play(bigHit ? BoomKind::Medium : BoomKind::Small, point, bigHit);
}

void GrivoGameMgr::PlayerDieCallback()
{
    ++m_run.livesUsed;
    // Set on every death, whatever the mode and whether or not lives are left.
    UIAchievementMgr::one_life_pass_scene_count = -1;
    // One kill decides a boss fight. It is settled now because onPlayerCrashed reads m_run.outcome
    // when the death sequence is over.
    if (SceneId::isBossMode(m_run.sceneId))
        settleOutcome(Outcome::Lost);

    if (PlayerBase* plane = localPlayer()) {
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

    if (SceneId::isBossMode(m_run.sceneId)) {
        // Out of the zoom's reach, so that the result is whole and takes touches where it shows from its first frame.
        if (m_run.outcome == Outcome::Lost && engine::verify(m_sceneParent != nullptr, "the scene parent is NULL"))
            m_sceneParent->addChild(UIBossRankingFailed::create(), StageSceneZ::BossFailure);
        return;
    }
    dropItems(point);
    // m_lives still includes the plane just lost. From 3 it drops to 2 and the next plane comes
    // after 1.5 seconds; from 1 it drops to 0 and the continue dialog comes after 5.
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
    // This runs from a timer, so the plane is looked up afresh and may be gone by then.
    if (PlayerBase* plane = localPlayer()) {
        plane->reviveLife();
        plane->startFire();
    }
}

void GrivoGameMgr::showGameOver()
{
    m_starFlags[0] = false;
    m_statusBar->HideBar();
    m_run.lostDialog = GameLostDialog::create();
    addChild(m_run.lostDialog, StageZ::ContinueDialog);
    // The delay counts from the opening of the dialog, so the voice is due three seconds after it
    // shows.
    scheduleOnce(&GrivoGameMgr::playSystemVoiceUpdate, kVoiceDelay);
    SoundPlayer::shareSoundPlayer()->FadeoutBackgroundMusic();
}

bool GrivoGameMgr::closeLostDialog()
{
    // The parent tells whether the dialog is still on screen, which makes repeated calls harmless
    // to the scene.
    if (!m_run.lostDialog || !m_run.lostDialog->getParent())
        return false;
    removeChild(m_run.lostDialog);
    // The dialog is usually the caller, and goes on to use itself.
    engine::releaseAtFrameEnd(m_run.lostDialog);
    return true;
}

void GrivoGameMgr::GameContinueCallbackRebornCard()
{
    GrivoGameMgr* manager = shareGrivoGameMgr();
    // showGameOver hid the bar, so it comes back only when a dialog was really closed.
    if (manager->closeLostDialog()) {
        manager->m_statusBar->UnhideBar();
        manager->m_statusBar->updateCoinCurrent();
    }
    if (PlayerBase* plane = manager->localPlayer()) {
        plane->reviveLife();
        plane->startPower();
        plane->startBigSkill(nullptr, 1);
        BoomLayer::shareBoomLayer()->PlayHalo(Halo::EnergyWave, kStageCentre);
    }

    // The count in play comes from the user data, while the one saved below is fixed at 3.
    manager->setPlaneLifeCount(BKUserData::get_user_life_count_in_normal_model());
    const std::string livesKey = fmt::format("m_plane_life_count_{}", KestrixGamer::shareKestrixGamer()->m_planeId);
    BKSetIntegerForKey(livesKey.c_str(), kLivesStoredOnContinue);
    engine::Settings::flush();

    // The dialog's fade-out has stopped the track, so it starts anew.
    manager->playBackgroundMusicUpdate();
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Go);
    DataCheckMgr::ITEM(DC_ITEM_USE, ItemName::kRebornCard, 1);
}

void GrivoGameMgr::GameLostCallback()
{
    GrivoGameMgr* manager = shareGrivoGameMgr();
    // The answer is ignored: the failure is reported whether or not a dialog was open.
    manager->closeLostDialog();
    DataCheckMgr::LEVELS(DC_LEVELS_FAIL, manager->GetCurrentScene());
}

// The plane must not be null, as the cases use it directly. A first appearance brings no
// invincibility here, whereas a revival does, through onRevived.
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
        // Has to happen at the kill, because endEndlessRun sets the player's coins to 0 once the
        // death sequence is over.
        QvtAddCoin(GetPlayerCoin());
        break;
    case PLAYER_EVENT_DIE_OVER:
        endEndlessRun();
        break;
    case PLAYER_EVENT_HIT_ENEMY:
        // Touching an enemy kills outright in this mode, where PlayerCallBack takes only a share
        // of the life.
        if (plane->getOwnerId() == 0)
            plane->killPlayer();
        break;
    default:
        break;
    }
}

void GrivoGameMgr::endEndlessRun()
{
    // The time is cut to whole seconds before the multiplication, so 12.9 seconds count as 12.
    const int distance = static_cast<int>(m_run.time) * kEndlessDistancePerSecond;
    // Read before the new value is stored, so that the dialog gets the earlier best even when this
    // run beats it.
    const int best = BKGetIntegerForKey(SettingKey::kEndlessBestScore);
    if (distance > best)
        BKSetIntegerForKey(SettingKey::kEndlessBestScore, distance);
    recordEndlessRun(distance);
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);

    if (ChallengeDialog* dialog = ChallengeDialog::create()) {
        dialog->setNum(distance, best);
        dialog->setBtnAgainCallBack([this] { onChallengeDialogBtnAgain(); });
        dialog->setBtnCloseCallBack([this] { onChallengeDialogBtnClose(); });
        addChild(dialog, StageZ::EndlessResult);
    }
    m_run.over = true;
    SetPlayerCoin(0);
    ItemSystem::shareItemSystem()->clearItems(ITEM_KIND_ALL);
}
