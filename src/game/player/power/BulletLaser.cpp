/*
 * Stretches a beam upwards from its own position to the lowest crossing with a living boss or an
 * enemy, and measures it anew in each update. One length sets both the scale of the child sprite
 * and the collision segment, so the two stay in step. The node itself is hidden, and a timer plays
 * lightning along the same line.
 */
#include "game/player/power/BulletLaser.h"

#include "engine/scene/Director.h"
#include "game/boss/BossBase.h"
#include "game/boss/BossMgr.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/Lightning.h"
#include "game/player/power/PowerParts.h"

#include <optional>

namespace {

constexpr float kBeyondWindow = 100;
/// The beam must cross its target's outline, not just touch it.
constexpr float kPenetration = 2;
constexpr float kBoltSeconds = 0.1F;
constexpr int kFlashOdds = 30;

} // namespace

BulletLaser* BulletLaser::create(const ConfigPowerLaser& row)
{
    return createOrLog<BulletLaser>("BulletLaser::create err!", &BulletLaser::init, row);
}

bool BulletLaser::init(const ConfigPowerLaser& row)
{
    m_persistent = true;
    m_power = row.hit;
    m_textureName = loadPowerSheet("power/laser/laser", ".jpeg");
    engine::SpriteFrame* frame = engine::FrameCache::get("laser_6.png");
    if (!frame)
        return false;

    initWithFrame(frame);
    // The bullet's own picture shrinks to a 1 by 1 piece. The full frame goes to the child, so
    // only the child is stretched.
    setTextureRect({0, 0, 1, 1});
    addBeam(frame);
    return true;
}

void BulletLaser::addBeam(engine::SpriteFrame* frame)
{
    m_beam = engine::Sprite::createWithFrame(frame);
    // The anchor at the middle of the lower edge makes the beam grow upwards from the muzzle when
    // its y scale changes.
    m_beam->setAnchorPoint({0.5F, 0});
    addChild(m_beam);
}

BulletBase* BulletLaser::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletLaser>());
    // The copy needs a child of its own, because setLaserLength works through m_beam.
    if (auto* laser = dynamic_cast<BulletLaser*>(into))
        laser->addBeam(m_beam->displayFrame());
    return into;
}

void BulletLaser::update(float dt)
{
    setVisible(false);
    const float end = findEnd();
    // With the muzzle at height 100 and a crossing at 400 the length is 302.
    setLaserLength(std::abs(end - getPositionY()) + kPenetration);

    m_boltTimer -= dt;
    // The timer starts at 0, so the first update of a new beam already plays a bolt.
    if (m_boltTimer < 0) {
        playBolt(end);
        m_boltTimer = kBoltSeconds;
    }
}

float BulletLaser::findEnd() const
{
    const float top = engine::winSize().height;
    const Segment line{getPosition(), engine::Vec2(getPositionX(), top)};
    std::optional<float> lowest;
    engine::Vec2 crossing;

    BossBase* boss = BossMgr::shareBossMgr()->GetCurrentBossHandle();
    if (boss && !boss->IsDead() && boss->calculateCross(line.data(), crossing))
        lowest = crossing.y;
    for (EnemyNode* enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        // The fallback to crossing.y makes the first crossing its own minimum when no boss was
        // hit. `crossing` is read only after a successful test.
        if (enemy->calculateCross(line.data(), crossing))
            lowest = std::min(crossing.y, lowest.value_or(crossing.y));
    }
    // Without a target the beam ends 100 above the window, so its end stays out of view.
    return lowest.value_or(top + kBeyondWindow);
}

void BulletLaser::playBolt(float end)
{
    BoomLayer& effects = *BoomLayer::shareBoomLayer();
    effects.playElectricEffect(getPosition(), {getPositionX(), end}, kBoltSeconds, Lightning::kColour);
    effects.PlayHalo(Halo::Electric, getPosition());
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Electric);
    Lightning::maybeFlashScreen(kFlashOdds);
}

void BulletLaser::setLaserLength(float length)
{
    // The scale is the wanted length over the unscaled height: 302 on a frame 151 high gives 2.
    m_beam->setScaleY(length / m_beam->getContentSize().height);
    setCollisionSegment({0, 0}, {0, length});
}

bool BulletLaser::CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out)
{
    if (!BulletBase::CollisionDetect(centre, radius, out))
        return false;
    // The base test only decides on the hit; its point is replaced. For a muzzle at (100, 50) and
    // a centre at (130, 90) the distance is 50, so `out` is (100, 100).
    out = getPosition() + engine::Vec2(0, getPosition().distanceTo(centre));
    return true;
}
