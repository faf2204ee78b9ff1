/*
 * Spreads an invisible circle from a fixed centre and turns the enemy bullets inside it into
 * coins. update widens the radius, converts what it covers and ends the wave once the final radius
 * is passed. convert spends the bullet, leaves a coin in its place and adds the effects.
 */
#include "game/player/shield/ShieldWave.h"

#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/player/Creation.h"
#include "game/stage/GrivoGameMgr.h"

namespace {

constexpr float kCoinSeconds = 60;
constexpr int kBlastOdds = 5;
constexpr int kShake = 5;

} // namespace

ShieldWave* ShieldWave::create(float radius, float time, int realLimit)
{
    return createOrLog<ShieldWave>("ShieldWave::create err!", &ShieldWave::init, radius, time, realLimit);
}

bool ShieldWave::init(float radius, float time, int realLimit)
{
    m_persistent = true;
    m_textureName = kBlankPicture;
    showNothing(*this);
    m_finalRadius = radius;
    // The speed in units per second, so time must not be zero: a radius of 960 in 1 second grows
    // by 48 in a step of 0.05.
    m_growth = radius / time;
    m_realLimit = realLimit;
    return true;
}

void ShieldWave::update(float dt)
{
    m_radius += m_growth * dt;
    for (BulletBase* bullet : BarrageMgr::shareBarrageMgr()->getEnemyBarrage()) {
        if (GeometryUtil::squaredDistance(bullet->getPosition(), m_centre) < m_radius * m_radius)
            convert(*bullet);
    }
    // Tested after the sweep, so the step that passes the final radius still converts bullets.
    if (m_radius > m_finalRadius)
        setVaild(false);
}

void ShieldWave::convert(BulletBase& bullet)
{
    const engine::Vec2 place = bullet.getPosition();
    bullet.setVaild(false);
    // The count is compared before it rises: with a limit of 3, counts 0, 1 and 2 give real coins
    // and the fourth coin is not real.
    const bool real = m_converted++ < m_realLimit;
    ItemSystem::shareItemSystem()->addSpecialItem(ITEM_KIND_COIN, place.x, place.y, 0, kCoinSeconds, real);

    BoomLayer& effects = *BoomLayer::shareBoomLayer();
    effects.Play(BoomKind::Spark, place, false);
    if (Random::oneIn(kBlastOdds)) {
        effects.PlayEx(BoomKind::Small, place, Halo::SmallBlast, false);
        effects.PlayHalo(Halo::BulletClash, place);
    }
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(kShake);
}
