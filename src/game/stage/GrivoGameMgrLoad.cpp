/*
 * Builds a stage out of services that many stages share, and takes it apart again. SetSceneId and
 * a scene parent must come before LoadSceneModeData, whose helpers read m_run.sceneId. It loads
 * rules, hangs the layers into the stage, creates the bar and the player, then enemies and boss,
 * and marks the stage as loaded at the very end. UnloadSceneModeData first silences callbacks,
 * then detaches the services, empties them and resets m_run.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/KestrixGamer.h"
#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/ResourceMgr.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/rule/RuleNpc.h"
#include "game/data/rule/RulePlayer.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/enemy/EnemyRuleFiles.h"
#include "game/host/DataCheckMgr.h"
#include "game/hud/NormalGamePanel.h"
#include "game/hud/SurvivalPatternGamePanel.h"
#include "game/hud/Talking.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/LifeBarMgr.h"
#include "game/stage/MapLayer.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"
#include "game/widget/UIBaseLayer.h"
#include "game/widget/UiUtil.h"

#include <functional>

namespace {

constexpr engine::Color4 kMapVeil{0, 0, 0, 128};

/// For the services that outlive a stage, which the front end may have borrowed meanwhile.
void adopt(engine::Node& parent, engine::Node* service, int z, bool cleanUp = true)
{
    // The service may still hang under another parent, or under this one, and has to leave it
    // before it is added here.
    service->removeFromParent(cleanUp);
    parent.addChild(service, z);
}

void loadSharedRules()
{
    // Weapon and player rules are kept from stage to stage and read once. Enemy rules differ by
    // stage, so loadEnemies reads them anew.
    if (!RuleWeapon::getLoadFlag())
        RuleWeapon::shareRuleWeapon()->LoadRule(RuleWeapon::kPath);
    if (!RulePlayer::getLoadFlag())
        RulePlayer::shareRulePlayer()->LoadRule(RulePlayer::kPath);
}

std::string enemyRulePath(int sceneId)
{
    if (SceneId::isEndless(sceneId))
        return EnemyRuleFiles::kEndlessPath;
    // Boss mode shares its row number with a map, and the flag tells its rule file from the one of
    // an ordinary stage.
    if (SceneId::isBossMode(sceneId))
        return EnemyRuleFiles::stagePath(mapRowOf(sceneId), true);
    return EnemyRuleFiles::stagePath(sceneId, false);
}

void clearServices(const StageRow& row)
{
    // The boss and the water are destroyed, and the next request for them starts afresh. The other
    // services here are kept and merely emptied.
    BossMgr::destroyInstance();
    EnemyMgr::shareEnemyMgr()->clearAllEnemy();
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
    if (row.has(StageRow::kWater))
        WaterLayer::destroyInstance();
    BoomLayer::shareBoomLayer()->clearBoomLayer();
    for (int i = 0; i < HoleNode::kLayerCount; ++i)
        HoleNode::shareHoleNode(i)->clearAllHole();
    ItemSystem::shareItemSystem()->clearItems(ITEM_KIND_ALL);
    LifeBarMgr::shareLifeBarMgr()->clearAll();
}

} // namespace

// An invalid id is refused and leaves the earlier one in place.
bool GrivoGameMgr::SetSceneId(int sceneId)
{
    if (!engine::verify(SceneId::isValid(sceneId), "GrivoGameMgr::SetSceneId the scene is out index"))
        return false;
    m_run.sceneId = sceneId;
    return true;
}

void GrivoGameMgr::generateMapBySceneId(int sceneId)
{
    if (!engine::verify(SceneId::isValid(sceneId), "GrivoGameMgr::generateMapBySceneId the scene is out"))
        return;

    const StageRow& row = stageRow(mapRowOf(sceneId));
    const int layerCount = static_cast<int>(row.layers().size());
    for (int i = 0; i < layerCount; ++i) {
        // A layer that cannot be created is left out, and the others keep their depth because it
        // comes from the index.
        if (MapLayer* layer = MapLayer::create(static_cast<int>(row.map), i)) {
            layer->setMoveSpeed(row.layers()[i].speed);
            addChild(layer, StageZ::FirstMapLayer + i, row.layers()[i].tag);
        }
    }
    // A black veil at about half strength lies over the maps. With 3 layers at offsets 0, 1 and 2
    // it takes offset 4.
    addChild(engine::ColorLayer::create(kMapVeil), StageZ::FirstMapLayer + layerCount + 1);
}

// The argument has to be the id given to SetSceneId: some steps use the one, the helpers use the
// other.
void GrivoGameMgr::LoadSceneModeData(int sceneId)
{
    if (!engine::verify(m_sceneParent != nullptr, "the scene parent is NULL"))
        return;

    DataCheckMgr::LEVELS(DC_LEVELS_BEGIN, sceneId);
    SoundPlayer::shareSoundPlayer()->preLoadSound(-1, mapRowOf(sceneId));
    UIAchievementMgr::player_has_be_hit = false;
    UIAchievementMgr::has_enemy_survival = false;
    m_startCoins = QvtGetCoinTotall();
    m_starFlags.fill(true);
    m_ending = false;

    loadSharedRules();
    addPlayLayers();
    // Without a stored wing plane, the one already chosen in KestrixGamer is left alone.
    if (const int wingPlane = BKGetIntegerForKey(SettingKey::kCurrentWingPlane, ItemId::kNone);
        wingPlane != ItemId::kNone)
        KestrixGamer::shareKestrixGamer()->m_wingPlaneId = wingPlane;
    addStatusBar();
    CreatePlayer();
    // This call carries a won stage onward once its ranking has closed. UnloadSceneModeData takes
    // the observer away again.
    engine::Notifications::observe(this, Notification::kGateRankEnd, &GrivoGameMgr::on_UiAchieve_closed);
    addChild(UIBaseLayer::create(), StageZ::Overlay, StageTag::Overlay);

    setPlaneLifeCount(SceneId::isBossMode(sceneId) ? BKUserData::get_user_life_count_in_boss_model()
                                                   : BKUserData::get_user_life_count_in_normal_model());
    loadEnemies();
    loadBoss();
    if (SceneId::isCampaign(sceneId))
        m_sceneParent->addChild(Talking::create(), StageSceneZ::Dialogue, StageTag::Dialogue);

    BKSetIntegerForKey(SettingKey::kBombsUsedInStage, 0);
    BKSetIntegerForKey(SettingKey::kShieldsUsedInStage, 0);
    // Has to come before prepareFirstUses, or the pictures it has just loaded could be dropped as
    // unused.
    engine::TextureCache::removeUnused();
    prepareFirstUses();
    // Set last, because update and SwitchGateNext do nothing until it is true.
    m_run.loaded = true;
}

// What is loaded here stays in the caches while the stage lasts: unused textures are dropped only as it ends.
void GrivoGameMgr::prepareFirstUses() const
{
    BoomLayer::shareBoomLayer()->prepareEffects();
    std::vector<std::string> pictures = loadBigSkillEffect();
    if (const PlayerBase* plane = localPlayer())
        std::ranges::move(plane->loadBigSkillPictures(), std::back_inserter(pictures));
    // Endless runs have no boss warning to prepare.
    if (!SceneId::isEndless(m_run.sceneId))
        pictures.insert(pictures.end(), UiUtil::bossWarningPictures().begin(), UiUtil::bossWarningPictures().end());
    // Loading and uploading now takes this work away from the frame in which an effect first
    // shows.
    for (const std::string& picture : pictures)
        engine::Renderer::shared().upload(engine::TextureCache::load(picture));
    engine::Renderer::shared().warmUp();
}

void GrivoGameMgr::addPlayLayers()
{
    const StageRow& row = stageRow(mapRowOf(m_run.sceneId));

    m_run.redLayer.reset(engine::ColorLayer::create(engine::withAlpha(engine::kRed, engine::kOpaque)));
    // Hidden until BossBornCallback makes it blink.
    m_run.redLayer->setVisible(false);
    addChild(m_run.redLayer, StageZ::RedAlert);

    adopt(*this, SoundPlayer::shareSoundPlayer(), StageZ::Sound);
    if (row.has(StageRow::kWater))
        adopt(*this, WaterLayer::shareWaterLayer(), StageZ::Water);
    for (int i = 0; i < HoleNode::kLayerCount; ++i)
        adopt(*this, HoleNode::shareHoleNode(i), StageZ::Ground, false);

    // The choice of handler fixes for the whole stage whether kills are scored and bosses called.
    // The callback holds a plain pointer to this object, which must therefore live as long as
    // enemies report to it.
    const auto handler =
        SceneId::isEndless(m_run.sceneId) ? &GrivoGameMgr::ChallengeNpcCallback : &GrivoGameMgr::NpcCallback;
    EnemyNode::registerCallBack(std::bind_front(handler, this));
    const EnemyMgr* enemies = EnemyMgr::shareEnemyMgr();
    adopt(*this, enemies->getGroundLayer(), StageZ::Ground);
    if (row.has(StageRow::kShadows))
        adopt(*this, enemies->getShadowLayer(), StageZ::Shadows);
    adopt(*this, enemies->getAirLayer(), StageZ::Air);
    adopt(*this, LifeBarMgr::shareLifeBarMgr(), StageZ::Air);

    BarrageMgr* bullets = BarrageMgr::shareBarrageMgr();
    bullets->clearAllBullet(BulletGroup::Player);
    adopt(*this, bullets->getBarrageLayer(), StageZ::Bullets);

    ItemSystem* pickups = ItemSystem::shareItemSystem();
    pickups->registerCallBack([this](ItemNode* item) { ItemCallBack(item); });
    pickups->clearItems(ITEM_KIND_ALL);
    adopt(*this, pickups, StageZ::Pickups);

    BoomLayer::shareBoomLayer()->clearBoomLayer();
    adopt(*this, BoomLayer::shareBoomLayer(), StageZ::Explosions);
}

void GrivoGameMgr::addStatusBar()
{
    if (SceneId::isEndless(m_run.sceneId)) {
        setStatusBar(SurvivalPatternGamePanel::create());
        // advanceEndlessRun compares the distance with this copy, so the setting is not read in
        // each frame.
        m_bestScore = BKGetIntegerForKey(SettingKey::kEndlessBestScore);
        m_statusBar->do_fly_in_anim();
    } else {
        setStatusBar(NormalGamePanel::create());
    }
    // The bar hangs under the scene parent and not under this node, so removeAllChildren does not
    // reach it and the unload removes it by hand.
    m_sceneParent->addChild(m_statusBar, StageSceneZ::Hud);
}

void GrivoGameMgr::loadEnemies()
{
    // Dropped first, so that no rules of an earlier stage remain if the new file fails to load.
    RuleNpc::destroyInstance();
    const bool loaded = RuleNpc::shareRulesEngine()->LoadRule(enemyRulePath(m_run.sceneId).c_str());
    // A boss mode stage may come without an enemy file; it then runs with its boss alone and
    // generates no enemies.
    if (!loaded && SceneId::isBossMode(m_run.sceneId))
        return;

    EnemyMgr* enemies = EnemyMgr::shareEnemyMgr();
    enemies->loadStrategy();
    enemies->setGenerateEnemyFlag(true);
    enemies->resetPaceHolder();
}

void GrivoGameMgr::loadBoss()
{
    BossMgr* boss = BossMgr::shareBossMgr();
    boss->SetScene(m_run.sceneId);
    // In boss mode the boss may appear at once. In other stages it waits for bossBornCallFunc,
    // which watchTurningPoints schedules when the last group falls or leaves.
    if (SceneId::isBossMode(m_run.sceneId)) {
        boss->LoadBossBossMode(m_run.sceneId);
        boss->EnableBossBorn();
    } else {
        boss->LoadBoss(m_run.sceneId);
    }
    boss->setVisible(true);
    boss->SetBornCallback(&GrivoGameMgr::BossBornCallback);
    boss->SetDieCallback(&GrivoGameMgr::BossDieCallback);
    adopt(*this, boss, StageZ::Ground);
}

void GrivoGameMgr::UnloadSceneModeData(int sceneId)
{
    // Observer and scheduled calls go first, so that none of them fires into a stage that is half
    // taken down.
    engine::Notifications::stopObserving(this, Notification::kGateRankEnd);
    unscheduleAll();
    displaceScenery({});
    bigSkillEffectEndC();
    removeAllChildren();
    // The services have left the tree by now, so the boss and the water can be destroyed without
    // still hanging under the stage.
    clearServices(stageRow(mapRowOf(sceneId)));
    if (m_statusBar)
        m_statusBar->removeFromParent();
    m_statusBar.reset();
    // This wipes the scene id as well, which is why the code below uses the argument. It also
    // clears loaded, so update stays idle until the next load.
    m_run = {};

    ResourceMgr::shareResourceMgr()->releaseResource();
    stopSettlementAnimation();
    engine::Director::shared().setFrameInterval(kFrameInterval);
    QvtIncreasePlayTimes();
    QvtFree();
    SoundPlayer::shareSoundPlayer()->preLoadSound(sceneId, -1);
    RuleNpc::destroyInstance();
}
