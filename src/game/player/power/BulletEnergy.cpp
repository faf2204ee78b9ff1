/*
 * Slows the enemy bullets inside a round field and now and then draws lightning between two slowed
 * ones. Each update walks the whole enemy barrage: a bullet within the radius gets the field's
 * speed scale and is marked with the field, and one outside gets full speed back if it still bears
 * this field's mark. Picture, spin and radius are fixed from the config in init.
 */
#include "game/player/power/BulletEnergy.h"

#include "engine/action/Actions.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/Random.h"
#include "game/player/Lightning.h"
#include "game/player/power/PowerParts.h"
#include "game/util/GeometryUtil.h"

namespace {

constexpr int kLastSet = 2;
constexpr int kLastFrame = 7;
/// The eight frames are half a turn.
constexpr float kFramesPerTurn = 16;
constexpr int kArcOdds = 300;

} // namespace

BulletEnergy* BulletEnergy::create(const ConfigPowerEnergy& config)
{
    return createOrLog<BulletEnergy>("BulletEnergy::create err!", &BulletEnergy::init, config);
}

bool BulletEnergy::init(const ConfigPowerEnergy& config)
{
    m_persistent = true;
    // A resource above 2 uses picture set 2.
    const std::string name = fmt::format("energy_{}", std::min(config.resource, kLastSet));
    m_textureName = loadPowerSheet("power/energy/" + name, ".png");
    const FrameSeries frames =
        findFrames(name + "_", 0, kLastFrame, "BulletEnergy::init get frame err!, the fileName is {}");
    if (frames.empty())
        return false;

    // A rotate of zero or less cannot be divided by, so a turn then takes one second, at 1/16
    // second a frame.
    const float turnSeconds = config.rotate > 0 ? GeometryUtil::kFullTurn / config.rotate : 1;
    initWithFrame(frames.front());
    setAction(engine::repeatForever(engine::animate(frames, turnSeconds / kFramesPerTurn)));
    // The zoom enters the radius by hand, because the scale is set only afterwards: a frame 200
    // wide at zoom 1.5 gives 150.
    m_extent = static_cast<int>(config.zoom * getContentSize().width / 2);
    setScale(config.zoom);
    setSpeedScale(config.reduce);
    return true;
}

BulletBase* BulletEnergy::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletEnergy>());
    into->setScale(getScale());
    return into;
}

void BulletEnergy::update(float /*dt*/)
{
    const BulletList& bullets = BarrageMgr::shareBarrageMgr()->getEnemyBarrage();
    for (BulletBase* bullet : bullets) {
        slow(*bullet);
        // The draw is made only for slowed bullets. With 60 of them, 60 / 300 gives a passed draw
        // about once in five frames.
        if (!isSlowedAlike(*bullet) || !Random::oneIn(kArcOdds))
            continue;
        // The list holds at least the current bullet, so the bound of the draw is above zero. An
        // unslowed partner means no arc, without a second draw.
        const BulletBase& partner = *bullets[Random::below(static_cast<int>(bullets.size()))];
        if (isSlowedAlike(partner))
            Lightning::arc(bullet->getPosition(), partner.getPosition());
    }
}

// Only the field that slowed a bullet last gives it its speed back.
void BulletEnergy::slow(BulletBase& bullet) const
{
    const auto radius = static_cast<float>(m_extent);
    if (GeometryUtil::squaredDistance(bullet.getPosition(), getPosition()) < radius * radius) {
        bullet.setSpeedScale(m_speedScale);
        bullet.setSlowingField(this);
    } else if (bullet.getSlowingField() == this) {
        bullet.setSpeedScale(1);
        bullet.setSlowingField(nullptr);
    }
}

bool BulletEnergy::isSlowedAlike(const BulletBase& bullet) const
{
    // This compares the scales and not the marks, so a bullet slowed by another field of equal
    // scale counts too.
    return GeometryUtil::isZero(bullet.getSpeedScale() - m_speedScale);
}
