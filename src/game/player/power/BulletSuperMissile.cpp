/*
 * Adapts the missile to a looping picture animation and its own ignition. initAnimation loads the
 * frames for the row's grade, and copy hands the base a bullet of this type to fill. Once the
 * throw is over, afterThrow plays the sound, halo and exhaust and then ignites.
 */
#include "game/player/power/BulletSuperMissile.h"

#include "engine/action/Actions.h"
#include "game/effect/BoomLayer.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr int kLastFrame = 19;
constexpr engine::Vec2 kExhaustOffset{0, -225};

} // namespace

BulletSuperMissile* BulletSuperMissile::create(const ConfigPowerMissile& row)
{
    return createOrLog<BulletSuperMissile>("BulletSuperMissile::create err!", &BulletSuperMissile::init, row);
}

bool BulletSuperMissile::initAnimation(const ConfigPowerMissile& row)
{
    const std::string name = fmt::format("smissile_{}", projectileSet(row.grade));
    m_textureName = loadPowerSheet("power/supermissile/" + name, ".png");
    if (findFrames(name + "_", 0, 0, "BulletSuperMissile::initAnimation get frame err!, the fileName is {}").empty())
        return false;
    const FrameSeries frames =
        findFrames(name + "_", 0, kLastFrame, "BulletSuperMissile::initAnimation err!, the fileName is {}");
    if (frames.empty())
        return false;

    initWithFrame(frames.front());
    setAction(engine::repeatForever(engine::animate(frames, kProjectileFrameSeconds)));
    return true;
}

BulletBase* BulletSuperMissile::copy(BulletBase* into)
{
    // The base must receive a BulletSuperMissile here, since a plain missile would lose the
    // overrides of this class.
    return BulletMissile::copy(into ? into : newBullet<BulletSuperMissile>());
}

void BulletSuperMissile::afterThrow()
{
    // Without this check the sound and the exhaust would repeat on later calls for a missile
    // already ignited.
    if (m_phase == Phase::Ignited)
        return;
    maybePlayIgnitionSound();
    playIgnitionHalo();
    BoomLayer::shareBoomLayer()->Play(BoomKind::Exhaust, getPosition() + kExhaustOffset, false);
    ignite();
}
