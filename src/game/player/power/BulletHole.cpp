/*
 * Sorts, in each frame, the enemy bullets and the eligible enemies by their distance from the hole
 * into core, pull ring and outside. Those in the ring are moved a step towards the centre. In the
 * core a bullet is invalidated and an enemy is locked, both with a halo, a sound and a shake of
 * the scene. The bullet step and the shake for enemies can be tuned, and copies take them over.
 */
#include "game/player/power/BulletHole.h"

#include "engine/action/Actions.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/Lightning.h"
#include "game/player/power/PowerParts.h"
#include "game/stage/GrivoGameMgr.h"

namespace {

constexpr int kLastFrame = 7;
constexpr float kFrameSeconds = 0.1F;

constexpr float kEnemyPull = 5;
constexpr int kSwallowShake = 5;
constexpr int kBoltOdds = 100;
constexpr int kFlashOdds = 10;

} // namespace

BulletHole* BulletHole::create(const ConfigPowerBlackHole& row)
{
    return createOrLog<BulletHole>("BulletHole::create err!", &BulletHole::init, row);
}

bool BulletHole::init(const ConfigPowerBlackHole& row)
{
    m_persistent = true;
    m_extent = row.scope;
    // The result is not checked, because the zones depend on m_extent and not on the picture. Only
    // the collision segment below takes its length from the picture.
    initAnimation(row.type);

    // A picture 200 wide gives a reach of 50, so the segment stands upright through the centre and
    // is 100 long.
    const int reach = static_cast<int>(getContentSize().width) / 4;
    setCollisionSegment({0, reach}, {0, -reach});
    return true;
}

bool BulletHole::initAnimation(int type)
{
    const std::string name = fmt::format("blackhole_{}", type);
    m_textureName = loadPowerSheet("power/blackhole/" + name, ".jpeg");
    const FrameSeries frames =
        findFrames(name + "_", 0, kLastFrame, "BulletHole::initAnimation get frame err!, the fileName is {}");
    if (frames.empty())
        return false;

    initWithFrame(frames.front());
    setAction(engine::repeatForever(engine::animate(frames, kFrameSeconds)));
    return true;
}

void BulletHole::setAttraction(int bulletPullStep, int captureShake)
{
    // Only bullets are pulled by this step; enemies use kEnemyPull. In turn the capture shake is
    // for enemies, while a swallowed bullet shakes with kSwallowShake.
    m_bulletPull = bulletPullStep;
    m_captureShake = captureShake;
}

BulletBase* BulletHole::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletHole>());
    // An `into` of another type gets just the base copy, since it has no attraction to set.
    if (auto* hole = dynamic_cast<BulletHole*>(into))
        hole->setAttraction(m_bulletPull, m_captureShake);
    return into;
}

void BulletHole::update(float dt)
{
    for (BulletBase* bullet : BarrageMgr::shareBarrageMgr()->getEnemyBarrage())
        attract(*bullet);
    for (EnemyNode* enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        // Skipping locked enemies keeps a captured one from being pulled, locked and celebrated
        // again in each frame.
        if (enemy->isAlive() && enemy->isAir() && enemy->getSizeClass() <= 0 && !enemy->isLocked())
            attract(*enemy);
    }
    BulletBase::update(dt);
}

// The core is a third of the radius and the pull reaches twice the radius. The core's very edge counts as outside.
BulletHole::Zone BulletHole::zoneOf(engine::Vec2 point) const
{
    constexpr std::int64_t kCoreShare = 3;
    constexpr float kPullReach = 2;
    // The product is formed in 64 bits, so a large radius cannot overflow int. For a radius of 100
    // it is 10000: the core ends at 10000 / 9 = 1111, a distance of about 33, and the pull at
    // 40000, a distance of 200.
    const std::int64_t radiusSquared = std::int64_t{m_extent} * m_extent;
    const std::int64_t core = radiusSquared / (kCoreShare * kCoreShare);
    const float distanceSquared = GeometryUtil::squaredDistance(point, getPosition());
    if (distanceSquared < static_cast<float>(core))
        return Zone::Core;
    const bool pulled = distanceSquared > static_cast<float>(core)
                        && distanceSquared < kPullReach * kPullReach * static_cast<float>(radiusSquared);
    return pulled ? Zone::Pull : Zone::Outside;
}

void BulletHole::attract(BulletBase& bullet)
{
    const Zone zone = zoneOf(bullet.getPosition());
    if (zone == Zone::Pull) {
        const engine::Vec2 way = getPosition() - bullet.getPosition();
        // The frame time does not enter the step, so the pull per second grows with the frame
        // rate.
        bullet.moveOffset(way.x, way.y, static_cast<float>(m_bulletPull));
    } else if (zone == Zone::Core) {
        bullet.setVaild(false);
        playCapture(kSwallowShake);
    }
}

void BulletHole::attract(EnemyNode& enemy)
{
    // The bolt is drawn before the zone is known, so it can reach an eligible enemy at any
    // distance, on average once in 100 frames for each.
    if (Random::oneIn(kBoltOdds)) {
        Lightning::strike(getPosition(), enemy.getPosition());
        Lightning::maybeFlashScreen(kFlashOdds);
    }

    const Zone zone = zoneOf(enemy.getPosition());
    if (zone == Zone::Pull) {
        const engine::Vec2 way = getPosition() - enemy.getPosition();
        enemy.moveOffset(way.x, way.y, kEnemyPull);
    } else if (zone == Zone::Core) {
        enemy.enemyLock();
        playCapture(m_captureShake);
    }
}

void BulletHole::playCapture(int shake)
{
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::Electric, getPosition());
    SoundPlayer::shareSoundPlayer()->Play(SoundId::BlackHole);
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(shake);
}
