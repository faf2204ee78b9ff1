/*
 * Covers the stage manager's lifetime, its preparation for a new stage and the entry point for
 * commands. The manager is made on first request; Init resets the timing, SetSceneHandle attaches
 * a stage layer, and SendCommand turns flag bits into calls and spends the run's counters. What
 * belongs to one stage sits in m_run, while the cloud curtain outlives it. The teardown depends on
 * its order: run state, services, curtain, object pools, save file, and the manager last.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "game/app/KestrixGamer.h"
#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemNode.h"
#include "game/combat/ItemSystem.h"
#include "game/data/ResourceMgr.h"
#include "game/data/config/GameConfig.h"
#include "game/data/rule/RuleNpc.h"
#include "game/data/rule/RulePlayer.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/BoomFire.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/effect/MoveCloud.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/BulletNpc.h"
#include "game/enemy/EnemyMgr.h"
#include "game/hud/BKGameGuildLayer.h"
#include "game/hud/StatusBar.h"
#include "game/player/gun/BulletMain.h"
#include "game/screen/UISceneMgr.h"
#include "game/stage/LifeBarMgr.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"

#include <algorithm>

namespace {

// A counter stops at 0 instead of going negative: spending 8 of 5 coins leaves 0.
void spend(GuardedInt& counter, int amount)
{
    counter.set(std::max(counter.get() - amount, 0));
}

void destroyServices()
{
    UISceneMgr::clearUISceneMgr();
    BossMgr::destroyInstance();
    HoleNode::destroyInstance();
    SoundPlayer::destroyInstance();
    EnemyMgr::destroyInstance();
    BarrageMgr::destroyInstance();
    ResourceMgr::destroyInstance();
    KestrixGamer::destroyInstance();
    LifeBarMgr::destroyInstance();
    BoomLayer::destroyInstance();
    ItemSystem::destroyInstance();
    WaterLayer::destroyInstance();
    RuleWeapon::destroyInstance();
    RulePlayer::destroyInstance();
    RuleNpc::destroyInstance();
}

void clearObjectPools()
{
    // What the frame still holds must be back in its pool first.
    engine::releaseFrameObjects();
    BulletMain::clearObjectPool();
    BulletNpc::clearObjectPool();
    ItemNode::clearObjectPool();
    BoomFire::clearObjectPool();
}

} // namespace

GrivoGameMgr* GrivoGameMgr::m_GrivoGameMgr = nullptr;

GrivoGameMgr* GrivoGameMgr::shareGrivoGameMgr()
{
    if (!m_GrivoGameMgr)
        m_GrivoGameMgr = new GrivoGameMgr;
    return m_GrivoGameMgr;
}

void GrivoGameMgr::destroyInstance()
{
    engine::log("GrivoGameMgr::~GrivoGameMgr in");
    QvtIncreasePlayTimes();
    QvtFree();

    // A quit before the first stage leaves no manager, and the services go all the same.
    GrivoGameMgr* manager = m_GrivoGameMgr;
    if (manager) {
        // The children and the run's references are let go while the services still exist; the
        // curtain is released only after them.
        manager->removeAllChildren();
        manager->m_run = {};
    }
    destroyServices();
    if (manager)
        manager->m_cloudCurtain.reset();
    // The pools are cleared once the run, the services and the curtain have dropped their
    // references.
    clearObjectPools();

    GameConfig::destroyInstance();
    // After a quit on the logo nothing has been read, and saving would empty the player's file.
    if (GameData* saveFile = GameData::shareGameData(); saveFile->isLoaded())
        saveFile->SaveData();
    GameData::destroyInstance();
    BKUserData::destroyInstance();

    // The destructor clears the static pointer, so a later request would build a new manager.
    // Without a manager the delete does nothing.
    delete m_GrivoGameMgr;
    engine::log("GrivoGameMgr::~GrivoGameMgr out");
}

GrivoGameMgr::GrivoGameMgr() = default;

GrivoGameMgr::~GrivoGameMgr()
{
    // The constructor is public, so an instance other than the shared one must not clear the
    // pointer.
    if (m_GrivoGameMgr == this)
        m_GrivoGameMgr = nullptr;
}

// Only the timing and the loaded and entered flags are reset here. The rest of m_run, such as
// coins and bombs, is left as it is.
void GrivoGameMgr::Init()
{
    m_gamingTime = 0;
    m_run.time = 0;
    m_run.loaded = false;
    m_run.entered = false;
    // The old stage still has a frame to run, in which its zoom would take hold of the new stage layer.
    cancelCameraPhases();

    // The curtain is made once and kept for later stages.
    if (!m_cloudCurtain) {
        m_cloudCurtain.reset(MoveCloud::create());
        engine::log("GrivoGameMgr::Inited");
    }
}

void GrivoGameMgr::SetSceneHandle(KestrixScene* stageLayer, engine::Node* sceneParent)
{
    engine::verify(stageLayer && sceneParent, "the scene is NULL");
    m_stageLayer = stageLayer;
    m_sceneParent = sceneParent;
}

void GrivoGameMgr::releaseSceneHandle(const KestrixScene* stageLayer)
{
    // When stage B has set its handles before stage A's layer lets go, the comparison fails for A
    // and B's handles stay.
    if (m_stageLayer != stageLayer)
        return;
    m_stageLayer = nullptr;
    m_sceneParent = nullptr;
}

int GrivoGameMgr::GetSceneMapID(int row)
{
    return static_cast<int>(stageRow(row).map);
}

// The order of the tests decides the order of the work, not the value of the bits. All commands in
// one call share the same argument, so a command that takes a scene id cannot be combined with one
// that takes an amount of coins.
void GrivoGameMgr::SendCommand(int flags, int arg)
{
    if (flags & GAME_COMMAND_GENERATE_MAP)
        generateMapBySceneId(arg);
    // The id is set first, and a refusal by SetSceneId skips the load; later commands in the same
    // call are still carried out.
    if ((flags & GAME_COMMAND_LOAD_SCENE) && SetSceneId(arg))
        LoadSceneModeData(arg);
    if (flags & GAME_COMMAND_GATE_NEXT)
        SwitchGateNext();
    if (flags & GAME_COMMAND_HOME)
        SwitchHome();
    if (flags & GAME_COMMAND_FREEZE_PLAYER)
        FreezePlayer();
    if (flags & GAME_COMMAND_UNFREEZE_PLAYER)
        UnfreezePlayer();
    if (flags & GAME_COMMAND_MOVE_PLAYER)
        MovePlayer();
    if (flags & GAME_COMMAND_UNLOAD_SCENE)
        UnloadSceneModeData(m_run.sceneId);
    if (flags & GAME_COMMAND_BOMB) {
        PlayerBBFire();
        spend(m_run.bombs, 1);
    }
    if (flags & GAME_COMMAND_SHIELD) {
        PlayerShieldFire();
        spend(m_run.shields, 1);
    }
    if (flags & GAME_COMMAND_SPEND_COIN)
        spend(m_run.coins, arg);
}

void GrivoGameMgr::AddGuildLayer(BKGameGuildLayer* layer)
{
    m_run.guide.reset(layer);
    addChild(layer, StageZ::Guide);
}

void GrivoGameMgr::setStatusBar(StatusBar* bar)
{
    m_statusBar.reset(bar);
}

void GrivoGameMgr::setPlaneLifeCount(int lives)
{
    // The number is stored before the bar is told, and also when there is no bar.
    m_lives = lives;
    if (m_statusBar)
        m_statusBar->resetPlaneLifeCountDot();
}

void GrivoGameMgr::countEnemyHit()
{
    // The hit counts even while no status bar exists to show it.
    ++m_run.enemyHits;
    if (m_statusBar)
        m_statusBar->setHitCurrent(m_run.enemyHits);
}
