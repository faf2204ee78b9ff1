/*
 * Turns what happens to an enemy into explosions, sounds, shakes, craters, bullets and pickups, by
 * calls to the shared effect, sound, barrage and item services. The functions keep no state of
 * their own between calls. What a wreck or a ground unit leaves behind is chosen in one place from
 * the scene's map, and an empty choice digs nothing. The enemy is passed as const, yet the turrets
 * reached through its weapon list are changed by the wrecking functions.
 */
#include "game/stage/EnemyEffects.h"

#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "game/enemy/BulletNpc.h"
#include "game/enemy/EnemyNode.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"
#include "game/util/CommonUtil.h"
#include "game/util/GeometryUtil.h"

#include <optional>

namespace EnemyEffects {

namespace {

constexpr int kBurningEnemy = 19;
constexpr engine::Color kLinkColour{255, 180, 0};

/// The two groups of the desert stages whose wrecks leave larger craters.
constexpr int kLargeTurretCraterGroup = 195;
constexpr int kLargeWreckCraterGroup = 219;
constexpr int kDesertCraterSpread = 200;

struct Crater {
    float scale;
    int opacity;
};

/// What an enemy leaves on a map, by the cause.
struct Craters {
    std::optional<Crater> groundUnit = {};
    std::optional<Crater> turret = {};
    std::optional<Crater> wreck = {};
    bool splash = false;
};

// The campaign check comes before the stage table is read, so any other scene gets neither craters
// nor a splash. A map without a case of its own leaves nothing either.
Craters cratersOf(const EnemyNode& enemy, int sceneId)
{
    if (!SceneId::isCampaign(sceneId))
        return {};

    // Size class 2 digs at scale 1.5 and every other class at 0.5, both with opacity 150.
    const Crater bySize{enemy.getSizeClass() == 2 ? 1.5f : 0.5f, 150};
    const int group = enemy.getInstanceId();
    switch (stageRow(sceneId).map) {
    case MapId::Shanghai:
        return {Crater{0.8f, 255}, Crater{0.8f, 255}, Crater{1.0f, 255}};
    case MapId::NewDelhi:
        return {Crater{0.5f, 150}, Crater{0.6f, 150}, Crater{0.8f, 255}};
    case MapId::Egypt:
        // A turret of group 195 leaves a crater of scale 1.0, that of any other group 0.6; for the
        // wreck, group 219 gets 1.3 instead of 0.8.
        return {bySize, Crater{group == kLargeTurretCraterGroup ? 1.0f : 0.6f, 100},
                Crater{group == kLargeWreckCraterGroup ? 1.3f : 0.8f, 200}};
    case MapId::SouthPole:
        return {.groundUnit = bySize, .splash = true};
    case MapId::Ocean:
        return {.splash = true};
    default:
        return {};
    }
}

/// Craters scroll with the map's top layer.
void dig(const std::optional<Crater>& crater, engine::Vec2 position, int sceneId)
{
    // The table row is read only when there is a crater. As cratersOf returns none outside the
    // campaign, its results never lead to a lookup for another scene.
    if (crater)
        HoleNode::shareHoleNode(0)->Add(position.x, position.y, stageRow(sceneId).layers().back().speed, crater->scale,
                                        crater->opacity);
}

BoomLayer& booms()
{
    return *BoomLayer::shareBoomLayer();
}

void play(SoundId sound)
{
    SoundPlayer::shareSoundPlayer()->Play(sound);
}

void shake(int radius)
{
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(radius);
}

engine::Vec2 placeOf(const WeaponNode& turret)
{
    engine::Vec2 place;
    turret.getPosition(&place.x, &place.y);
    return place;
}

// Without silence the turret keeps its status, and only its animation changes under the explosion.
void wreckTurret(WeaponNode& turret, BoomKind kind, bool silence)
{
    if (silence)
        turret.setStatus(false);
    turret.playAnimation(WeaponAnimation::Destroyed);
    booms().Play(kind, placeOf(turret), false);
}

} // namespace

void playLink(engine::Vec2 player, const EnemyNode& enemy)
{
    booms().playElectricEffect(player, enemy.getPosition(), kArcTime, kLinkColour);
    play(SoundId::Electric);
    booms().PlayHalo(Halo::Electric, enemy.getPosition());
    booms().PlayHalo(Halo::Electric, player);
    booms().PlayHalo(Halo::EnergyWave, enemy.getPosition());
}

void playTrail(const EnemyNode& enemy, engine::Vec2 position)
{
    constexpr int kOdds = 10;
    // The enemy's id is tested first, so other kinds of enemy use up no random number.
    if (enemy.getEnemyId() == kBurningEnemy && Random::oneIn(kOdds))
        booms().Play(BoomKind::Small, position, false);
}

void playHit(engine::Vec2 position, bool byBullet)
{
    // The sound is left to chance, about one hit in four, while the sparks follow every hit by a
    // bullet, 35 above its place.
    constexpr int kOdds = 4;
    if (Random::oneIn(kOdds))
        play(SoundId::Hit);
    if (byBullet)
        playSparks(position + kHitLift);
}

void playSparks(engine::Vec2 place)
{
    constexpr int kEmbersOneIn = 4;
    booms().Play(BoomKind::Spark, place, true);
    if (Random::oneIn(kEmbersOneIn))
        booms().PlayEx(BoomKind::Small, place, Halo::Embers, false);
}

void playHullBlasts(const EnemyNode& enemy, BoomKind kind)
{
    // Six blasts stand 50 apart along y and reach further down than up: for an enemy at y = 400
    // they run from 250 to 500.
    for (const int offset : {-150, -100, -50, 0, 50, 100})
        booms().Play(kind, enemy.getPosition() + engine::Vec2(0, offset), false);
}

void wreckTurrets(const EnemyNode& enemy, BoomKind kind, bool silence)
{
    for (WeaponNode* turret : enemy.getWeaponList())
        wreckTurret(*turret, kind, silence);
}

void playBreak(const EnemyNode& enemy)
{
    constexpr int kJitter = 30;
    play(SoundId::MediumBlast);
    // Only x is jittered, so the blast stays level with the enemy.
    const engine::Vec2 point = enemy.getPosition() + engine::Vec2(Random::below(kJitter), 0);
    shake(kLightShake);
    booms().Play(BoomKind::Large, point, true);
}

void playDeath(const EnemyNode& enemy, engine::Vec2 position)
{
    // Class 0 explodes without a shake, and a class outside 0 to 2 shows nothing at all.
    switch (enemy.getSizeClass()) {
    case 0:
        booms().Play(BoomKind::Medium, position, true);
        break;
    case 1:
        shake(kLightShake);
        booms().Play(BoomKind::Large, position, true);
        break;
    case 2:
        shake(kHeavyShake);
        booms().PlayEx(BoomKind::Large, position, Halo::HugeBlast, true);
        break;
    }
}

void playCrash(engine::Vec2 position)
{
    booms().PlayEx(BoomKind::Medium, position, Halo::LargeBlast, false);
    play(SoundId::Crash);
    shake(kLightShake);
}

// Turrets are handled first, each with its own explosion, sparks and crater; the hull's crater and
// the splash follow at the landing position. Turrets are always silenced here.
void playWreckLanding(const EnemyNode& enemy, engine::Vec2 position, int sceneId)
{
    const Craters craters = cratersOf(enemy, sceneId);
    for (WeaponNode* turret : enemy.getWeaponList()) {
        wreckTurret(*turret, BoomKind::Small, true);
        engine::Vec2 point = placeOf(*turret);
        booms().Play(BoomKind::Spark, point, false);
        // The point is moved only after the sparks have been played, so in the desert the sparks
        // stay on the turret and just the crater is scattered. The test for a crater must come
        // first, because it keeps the table lookup to campaign scenes.
        if (craters.turret && stageRow(sceneId).map == MapId::Egypt)
            point = CommonUtil::randomPointNear(point, kDesertCraterSpread);
        dig(craters.turret, point, sceneId);
    }
    dig(craters.wreck, position, sceneId);
    if (craters.splash)
        WaterLayer::shareWaterLayer()->Play(SplashKind::Large, position);
}

// Only the ground unit's entry is used, so a map that has just a splash shows nothing here.
void DropHole(const EnemyNode& enemy, engine::Vec2 position, int sceneId)
{
    dig(cratersOf(enemy, sceneId).groundUnit, position, sceneId);
}

void PlayNpcDieBarrage(int count, engine::Vec2 position)
{
    constexpr int kPower = 20;
    constexpr int kSpeed = 100;
    constexpr int kFirstSector = 45;
    constexpr float kBurstDistance = 200;
    constexpr float kBurstSpeed = 900;

    // The prototype serves only as the source of the copies and is not added to the scene itself.
    BulletNpc* prototype = BulletNpc::create(0, kPower, 0, kSpeed);
    if (!prototype)
        return;
    // The count must not be 0, since it divides the turn. With 8 bullets a sector is 45 degrees:
    // the first bullet starts from 45 degrees, the second from 90, each plus a random part of its
    // sector. The division drops fractions, so 7 bullets get 51 degrees each and 3 degrees of the
    // turn stay uncovered.
    const int sector = GeometryUtil::kDegreesPerTurn / count;
    for (int i = 0; i < count; ++i) {
        // Owner, course, burst and position are set on each copy before the barrage manager
        // receives it.
        BulletBase* bullet = prototype->copy(nullptr);
        bullet->setOwnerId(kEnemyOwner);
        bullet->setSpeedWithAngle(kFirstSector + i * sector + Random::below(sector), kSpeed);
        bullet->setReduceEffect(kBurstDistance, kBurstSpeed);
        bullet->setPosition(position);
        BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Enemy, bullet);
    }
}

void dropLoot(const EnemyNode& enemy, engine::Vec2 position, int coins)
{
    constexpr float kCoinRadius = 40;
    constexpr float kItemRadius = 20;

    // A count of zero or less adds nothing and leaves the item total alone, so the total grows by
    // exactly the number requested from the item system.
    const auto drop = [&](ItemKind kind, int count, float radius) {
        if (count <= 0)
            return;
        ItemSystem::shareItemSystem()->addItems(kind, count, radius, position.x, position.y);
        ItemSystem::shareItemSystem()->increaseItemTotall(count);
    };
    const EnemyDrops& drops = enemy.getDrops();
    drop(ITEM_KIND_COIN, coins, kCoinRadius);
    // One draw decides for bombs and shields together: either both kinds are dropped or neither
    // is. Coins, heals and power-ups do not depend on it.
    if (Random::oneIn(2)) {
        drop(ITEM_KIND_BOMB, drops.bombs, kItemRadius);
        drop(ITEM_KIND_SHIELD, drops.shields, kItemRadius);
    }
    drop(ITEM_KIND_HEAL, drops.heals, kItemRadius);
    drop(ITEM_KIND_POWER_UP, drops.powerUps, kItemRadius);
}

} // namespace EnemyEffects
