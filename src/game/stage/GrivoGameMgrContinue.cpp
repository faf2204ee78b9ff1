/*
 * Takes the player from the last lost life to a fresh start or a reported failure. showGameOver
 * hides the status bar, puts up the continue dialog and fades the music.
 * GameContinueCallbackRebornCard and GameLostCallback are the two ways out; both fetch the shared
 * manager and take the dialog down through closeLostDialog.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemNames.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/host/DataCheckMgr.h"
#include "game/hud/GameLostDialog.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/stage/StageLayout.h"

#include <fmt/core.h>

namespace {

constexpr float kVoiceDelay = 3;
constexpr int kLivesStoredOnContinue = 3;

} // namespace

void GrivoGameMgr::showGameOver()
{
    m_starFlags[0] = false;
    m_statusBar->HideBar();
    m_run.lostDialog.reset(GameLostDialog::create());
    addChild(m_run.lostDialog, StageZ::ContinueDialog);
    scheduleOnce(&GrivoGameMgr::playSystemVoiceUpdate, kVoiceDelay);
    SoundPlayer::shareSoundPlayer()->FadeoutBackgroundMusic();
}

bool GrivoGameMgr::closeLostDialog()
{
    // A dialog already taken down has no parent, so a second call changes nothing and answers
    // false.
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
    // Only the status bar depends on the dialog having been open; the revival and the new lives
    // below go ahead either way.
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

    manager->setPlaneLifeCount(BKUserData::get_user_life_count_in_normal_model());
    const std::string livesKey = fmt::format("m_plane_life_count_{}", KestrixGamer::shareKestrixGamer()->m_planeId);
    // Stores 3 whatever count has just been put in play. For plane id 2 the key is
    // m_plane_life_count_2.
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
    manager->closeLostDialog();
    DataCheckMgr::LEVELS(DC_LEVELS_FAIL, manager->GetCurrentScene());
}
