/*
 * Advances a running stage by one frame. The flags in m_run decide how far update gets: nothing
 * happens before the load is complete, the first frame after it starts the intro, and the rest
 * waits until stopEnterAnimation sets playing. Then the clocks, collisions, items, bullets and
 * scenery move, followed by enemies, boss and clouds unless the run is over. Collisions mark
 * bullets as spent instead of removing them, so the lists keep their places while they are walked
 * and later tests pass over the spent ones.
 */
#include "game/stage/GrivoGameMgr.h"

#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/effect/MoveCloud.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/hud/BKGameGuildLayer.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/EnemyEffects.h"
#include "game/stage/KestrixScene.h"
#include "game/stage/StageTable.h"

namespace {

constexpr int kAchievementDistance = 10000;
constexpr int kSparkOdds = 20;
constexpr int kClashOdds = 50;
constexpr int kFlakOdds = 50;
constexpr int kArcOdds = 300;
constexpr int kArcMinEnemies = 3;
constexpr engine::Color kArcColour{180, 180, 180};

/// Visits the entries that `list` has now. Events raised meanwhile may append to it or empty it.
template <typename List, typename Visit>
void forEachPresent(const List& list, Visit visit)
{
    // A list of 5 that grows to 8 during the walk is visited 5 times, and one emptied at the
    // second visit ends there. Indices are used because an append could invalidate iterators.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
        visit(*list[i]);
}

void shootPlayer(PlayerBase& plane)
{
    forEachPresent(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), [&](BulletBase& bullet) {
        // The flag is tested first, so a spent bullet cannot hit the plane again.
        if (bullet.getVaild() && plane.collisionDetect(&bullet))
            bullet.setVaild(false);
    });
}

void ramEnemies(PlayerBase& plane)
{
    forEachPresent(EnemyMgr::shareEnemyMgr()->getEnemyList(), [&](EnemyNode& enemy) {
        if (plane.collisionDetectWithEnemy(&enemy))
            enemy.setStatus(0, EnemyStatus::Finished);
    });
}

// Called for each overlapping pair, in each frame that they overlap. The second draw happens only
// if the first succeeds, so with odds of 1 in 20 and 1 in 50 about one call in 1000 cancels the
// bullets; the others show a spark at most.
void clash(BulletBase& ours, BulletBase& theirs)
{
    if (!Random::oneIn(kSparkOdds))
        return;
    BoomLayer* booms = BoomLayer::shareBoomLayer();
    const engine::Vec2 point = theirs.getPosition();
    booms->PlayEx(BoomKind::Spark, point, Halo::Embers, false);

    if (!Random::oneIn(kClashOdds))
        return;
    booms->PlayEx(BoomKind::Small, point, Halo::Embers, true);
    booms->PlayHalo(Halo::BulletClash, point);
    // A persistent bullet of the player survives the clash, while the enemy bullet is spent either
    // way.
    if (!ours.isPersistent())
        ours.setVaild(false);
    theirs.setVaild(false);
}

void crossBullets()
{
    const BarrageMgr* bullets = BarrageMgr::shareBarrageMgr();
    forEachPresent(bullets->getPlayerBarrage(), [&](BulletBase& ours) {
        if (!ours.getVaild())
            return;
        // Taken once for the whole inner loop, which holds it against each enemy bullet that is
        // still valid.
        const Segment ourSegment = ours.getCollisionArea();
        forEachPresent(bullets->getEnemyBarrage(), [&](BulletBase& theirs) {
            if (theirs.getVaild() && GeometryUtil::crossRect(ourSegment.data(), theirs.getCollisionArea().data()))
                clash(ours, theirs);
        });
    });
}

void playRandomFlak()
{
    if (!Random::oneIn(kFlakOdds))
        return;
    const engine::Vec2 point{Random::below(static_cast<int>(kDesignWidth)),
                             Random::below(static_cast<int>(kDesignHeight))};
    BoomLayer::shareBoomLayer()->Play(Random::oneIn(2) ? BoomKind::Medium : BoomKind::Small, point, true);
}

void playRandomArc()
{
    const EnemyList& enemies = EnemyMgr::shareEnemyMgr()->getEnemyList();
    const int count = static_cast<int>(enemies.size());
    // With fewer than 3 enemies there is no arc. The test also keeps Random::below from choosing
    // an index in an empty list.
    if (!Random::oneIn(kArcOdds) || count < kArcMinEnemies)
        return;
    const engine::Vec2 from = enemies[Random::below(count)]->getPosition();
    const engine::Vec2 to = enemies[Random::below(count)]->getPosition();
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::EnergyWave, from);
    BoomLayer::shareBoomLayer()->playElectricEffect(from, to, EnemyEffects::kArcTime, kArcColour);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Thunder);
}

} // namespace

void GrivoGameMgr::update(float dt)
{
    if (!m_run.loaded)
        return;
    // The flag is set first so that the intro starts once. The time of this frame is not added to
    // the clocks.
    if (!m_run.entered) {
        m_run.entered = true;
        playEnterAnimation();
        return;
    }
    if (!m_run.playing)
        return;

    if (m_run.guide)
        m_run.guide->doNext(dt);
    // Both clocks start from zero in stopEnterAnimation, but another endless run resets m_run.time
    // alone.
    m_gamingTime += dt;
    m_run.time += dt;
    CollisionDetection();
    ItemSystem::shareItemSystem()->update(dt);
    BarrageMgr::shareBarrageMgr()->updateData(dt);
    advanceScenery(dt);
    // Once the run is over, collisions, items, bullets and scenery still advance, while enemies,
    // boss, stage layer and cloud script stand still.
    if (m_run.over)
        return;

    const bool endless = SceneId::isEndless(m_run.sceneId);
    if (endless)
        advanceEndlessRun(dt);
    else
        EnemyMgr::shareEnemyMgr()->updateData(dt);
    BossMgr::shareBossMgr()->update(dt);
    m_stageLayer->UpdateLogical(dt);
    if (SceneId::isCampaign(m_run.sceneId))
        runCloudScript();
    if (endless) {
        playRandomFlak();
        playRandomArc();
    }
}

void GrivoGameMgr::CollisionDetection()
{
    // The player's bullets meet enemies before they meet enemy bullets, so one spent on an enemy
    // no longer takes part in crossBullets. Both steps also run while there is no local plane.
    shootEnemies();
    if (PlayerBase* plane = localPlayer()) {
        shootPlayer(*plane);
        ramEnemies(*plane);
    }
    crossBullets();
}

void GrivoGameMgr::shootEnemies()
{
    const BulletList& bullets = BarrageMgr::shareBarrageMgr()->getPlayerBarrage();
    forEachPresent(EnemyMgr::shareEnemyMgr()->getEnemyList(), [&](EnemyNode& enemy) {
        forEachPresent(bullets, [&](BulletBase& bullet) {
            // isPersistent must stay last. A persistent bullet still has to go through
            // collisionDetect; it merely is not spent and shows no halo.
            if (!bullet.getVaild() || !enemy.collisionDetect(&bullet) || bullet.isPersistent())
                return;
            bullet.setVaild(false);
            playHitHalo(bullet.getKind(), bullet.getPosition() + EnemyEffects::kHitLift);
        });
    });
}

void GrivoGameMgr::playHitHalo(int bulletKind, engine::Vec2 position) const
{
    if (const Halo halo = bulletHitHalo(bulletKind, getLocalPlaneType()); halo != Halo::None)
        BoomLayer::shareBoomLayer()->PlayHalo(halo, position);
}

void GrivoGameMgr::advanceScenery(float dt)
{
    for (int i = 0; i < HoleNode::kLayerCount; ++i)
        HoleNode::shareHoleNode(i)->update(dt);
    // The maps are found by the tags that generateMapBySceneId gave them. A layer that could not
    // be created is simply passed over.
    for (const ScrollingLayer& layer : stageRow(mapRowOf(m_run.sceneId)).layers()) {
        if (engine::Node* map = getChildByTag(layer.tag))
            map->update(dt);
    }
}

void GrivoGameMgr::advanceEndlessRun(float dt)
{
    EnemyMgr::shareEnemyMgr()->updateChallenge(dt);
    // Derived from the clock instead of added up, so setting m_run.time to 0 for another run also
    // brings the distance back to 0.
    const int distance = static_cast<int>(m_run.time * kEndlessDistancePerSecond);
    m_statusBar->setKM(distance);
    if (distance > m_bestScore)
        m_statusBar->show_best_line();
    // Passing the limit repeats the call in each later frame; exactly 10000 is not yet enough.
    if (distance > kAchievementDistance)
        UIAchievementMgr::check_achievement(E_ACHIEVEMENT_10000_KM);
}

// The table is read with the scene id itself, not with mapRowOf, so this is meant for campaign
// stages, where update calls it.
void GrivoGameMgr::runCloudScript()
{
    const CloudScript& script = stageRow(m_run.sceneId).cloud;
    if (!script.on || !m_cloudCurtain)
        return;

    // Each half runs once, guarded by its own flag. The first raises the cloud from startOpacity
    // to fullOpacity, the second takes it from fullOpacity to 0.
    if (!m_run.cloudStarted && m_run.time >= script.start) {
        m_cloudCurtain->setTint(script.tint.r, script.tint.g, script.tint.b);
        m_cloudCurtain->startMoveCloud(script.speed, script.startOpacity, this, script.z);
        m_cloudCurtain->accMoveCloud(script.rampTime, script.acceleration, script.startOpacity, script.fullOpacity, 0);
        m_run.cloudStarted = true;
    }
    // A separate test, not an else: if one long frame passes both start and end, the cloud is
    // started and then told to leave within that frame.
    if (m_run.cloudStarted && !m_run.cloudEnding && m_run.time >= script.end) {
        m_cloudCurtain->accMoveCloud(script.rampTime, script.acceleration, script.fullOpacity, 0, 0);
        m_run.cloudEnding = true;
    }
}
