/*
 * Ends a stage and leads the player out of it. A won gate goes through SwitchGateNext to the
 * settlement; when the ranking closes, on_UiAchieve_closed follows, and ShowLoadingPage then
 * chooses between the home screen and the next stage. Boss mode branches off early to its own
 * ranking. SwitchHome leaves without a settlement, and the two challenge dialog methods restart or
 * leave an endless run. The outcome and the result flag in m_run keep a late second ending from
 * counting.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/screen/UIGuide.h"
#include "game/screen/UISceneMgr.h"
#include "game/screen/UiTrans.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/screen/result/UIBossRanking.h"
#include "game/stage/StageLayout.h"

namespace {

constexpr float kNextStageDelay = 2;

void clearBattlefield()
{
    EnemyMgr::shareEnemyMgr()->clearAllEnemy();
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
}

void storeLeaderboardRow()
{
    BKSetIntegerForKey(GameRanking::kStageRowKey,
                       get_current_player_ranking_idx(GameRanking::getRankingDatas(GameRanking::kStageListKey)));
    engine::Settings::flush();
}

/// True the first time that the player leaves the first stage; the home screen then shows the way to the upgrades.
bool armUpgradeGuide(int sceneId)
{
    // Both tests come before the write, so leaving a later stage first does not use up the one
    // showing.
    if (sceneId != 0 || BKGetIntegerForKey(SettingKey::kFirstTimeGoHome) != 0)
        return false;
    BKSetIntegerForKey(SettingKey::kFirstTimeGoHome, 1);
    UIGuide::setGuideShowStatus(e_guide_type::Strengthen, GuideStatus::Due);
    return true;
}

void goHome()
{
    UISceneMgr::getInstance()->goToScene(ESceneControlID::Home, false);
}

} // namespace

// The first outcome stands. Once Won is stored, another call with Won returns true and a call with
// any other outcome returns false, so a repeated win needs resultShown to stop it.
bool GrivoGameMgr::settleOutcome(Outcome outcome)
{
    if (m_run.outcome == Outcome::Open)
        m_run.outcome = outcome;
    return m_run.outcome == outcome;
}

void GrivoGameMgr::SwitchGateNextDelay()
{
    SendCommand(GAME_COMMAND_GATE_NEXT);
}

// settleOutcome is the last test because it writes: a stage that is not loaded must not have its
// outcome fixed.
void GrivoGameMgr::SwitchGateNext()
{
    // A gate boss and a boss can each end the gate, and the result must pay only once.
    if (!m_run.loaded || m_run.resultShown || !settleOutcome(Outcome::Won))
        return;
    m_run.resultShown = true;
    m_statusBar->HideBar();
    // Boss mode returns before over is set and before the field is cleared; its ranking is laid
    // over the stage.
    if (SceneId::isBossMode(m_run.sceneId)) {
        show_boss_ranking();
        return;
    }

    ++UIAchievementMgr::one_life_pass_scene_count;
    m_run.over = true;
    // Spawning stops before the field is cleared, so that nothing new fills it behind the
    // settlement.
    EnemyMgr::shareEnemyMgr()->setGenerateEnemyFlag(false);
    clearBattlefield();
    cancelGameOver();
    FreezePlayer();
    playSettlementAnimation();
}

void GrivoGameMgr::cancelGameOver()
{
    // A loss may already be waiting when the win arrives. Left scheduled, its dialog would open
    // over the settlement.
    unschedule(&GrivoGameMgr::showGameOver);
    // The dialog's fade-out would silence the victory music; a fade-in replaces it.
    if (closeLostDialog())
        SoundPlayer::shareSoundPlayer()->FadeinBackgroundMusic(kStageMusicVolume);
}

void GrivoGameMgr::on_UiAchieve_closed()
{
    removeChildByTag(StageTag::Settlement);
    QvtFinishedScene(m_run.sceneId);
    // SwitchGateNext froze the plane, so it is released for MovePlayer and frozen again at once.
    UnfreezePlayer();
    MovePlayer();
    FreezePlayer();

    if (m_run.sceneId == SceneId::kLastStage) {
        m_ending = true;
        m_statusBar->HideBar();
        playGameEndAnimation();
    } else {
        scheduleOnce(&GrivoGameMgr::ShowLoadingPage, kNextStageDelay);
    }
}

void GrivoGameMgr::ShowLoadingPage()
{
    // Cleared ahead of the branches, so all three ways out leave no chosen stage behind.
    KestrixGamer::shareKestrixGamer()->m_sceneId = KestrixGamer::kNone;
    if (m_run.sceneId == SceneId::kLastStage) {
        storeLeaderboardRow();
        goHome();
    } else if (armUpgradeGuide(m_run.sceneId)) {
        goHome();
    } else {
        UiTrans::shareUiTrans()->TransSceneMode();
    }
}

void GrivoGameMgr::show_boss_ranking()
{
    SoundPlayer::shareSoundPlayer()->PlayMusic("sounds/victory.ogg", false);
    // The seconds are cut to a whole number, 83.9 to 83. The coins are added even if the ranking
    // could not be created.
    if (UIBossRanking* result = UIBossRanking::create()) {
        result->setNum(static_cast<int>(m_gamingTime));
        addChild(result, StageZ::BossResult);
    }
    QvtAddCoin(GetPlayerCoin());
}

void GrivoGameMgr::SwitchHome()
{
    clearBattlefield();
    BoomLayer::shareBoomLayer()->clearBoomLayer();
    unschedule(&GrivoGameMgr::showGameOver);
    // The change of scene waits for a scheduled call, so it does not run inside the caller's own.
    scheduleOnce(&GrivoGameMgr::switchHomeNextFrame);
}

void GrivoGameMgr::switchHomeNextFrame()
{
    if (!SceneId::isEndless(m_run.sceneId)) {
        engine::Audio::stopMusic();
        storeLeaderboardRow();
        // The result is not needed, since the player goes home either way; the call is made to arm
        // the guide.
        armUpgradeGuide(m_run.sceneId);
    }
    goHome();
}

void GrivoGameMgr::onChallengeDialogBtnAgain()
{
    engine::log("GrivoGameMgr::onChallengeDialogBtnAgain");
    m_run.over = false;
    m_statusBar->reset_best_line();
    m_bestScore = BKGetIntegerForKey(SettingKey::kEndlessBestScore);
    SetPlayerCoin(0);
    if (PlayerBase* plane = localPlayer()) {
        plane->reviveLife();
        // The distance is computed from this clock, so it starts from 0 again too.
        m_run.time = 0;
    }
}

void GrivoGameMgr::onChallengeDialogBtnClose()
{
    engine::log("GrivoGameMgr::onChallengeDialogBtnClose");
    goHome();
    // The gain since the load: a total of 1200 after a start at 1000 reports 200. m_startCoins is
    // not renewed for another run, so several runs in a row are reported together.
    ZanvoSdkOsSetEvent("ENDLESS_GET_COIN", std::to_string(QvtGetCoinTotall() - m_startCoins).c_str());
}
