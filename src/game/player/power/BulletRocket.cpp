/*
 * Builds and flies the rocket bullet. init gives it a picture, hit power, a collision segment and
 * upward motion, and copy makes further rockets from one already built. The first update of a
 * valid rocket ignites it, and BulletBase then moves it. A hit found by either CollisionDetect
 * sets off a blast at the contact point and marks the rocket invalid, after which update does
 * nothing.
 */
#include "game/player/power/BulletRocket.h"

#include "engine/action/Actions.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr int kLastFrame = 5;
/// The frame whose height is the rocket's length.
constexpr int kMeasuredFrame = 3;

constexpr int kUp = 90;
constexpr float kDefaultSpeed = 480;
constexpr float kDefaultAcceleration = 45;
constexpr int kSoundOdds = 10;

} // namespace

BulletRocket* BulletRocket::create(const ConfigPowerRocket& row)
{
    return createOrLog<BulletRocket>("BulletRocket::create err!", &BulletRocket::init, row);
}

bool BulletRocket::init(const ConfigPowerRocket& row)
{
    m_textureName = loadPowerSheet("power/rocket/rocket", ".png");
    // Grade 5 gives 5 / 2 = 2 and the prefix "rocket_2_"; grade 12 gives 6, which is capped to
    // "rocket_4_".
    const std::string prefix = fmt::format("rocket_{}_", projectileSet(row.grade));
    if (findFrames(prefix, 0, 0, "BulletRocket::init get frame err!, the fileName is rocket_0.png").empty())
        return false;
    const FrameSeries frames =
        findFrames(prefix, 0, kLastFrame, "BulletRocket::init get frame err!, the fileName is {}");
    if (frames.empty())
        return false;

    initWithFrame(frames.front());
    setAction(engine::animate({frames.begin() + 1, frames.end()}, kProjectileFrameSeconds));
    m_power = row.hit;
    // Half the height, cut to a whole number, reaches both ways from the centre: a height of 45
    // gives 22 and a segment from -22 to 22.
    m_extent = static_cast<int>(frames[kMeasuredFrame]->getRect().height / 2);
    setCollisionSegment({0, -m_extent}, {0, m_extent});
    setSpeedWithAngle(kUp, kDefaultSpeed);
    setAccWithAngle(kUp, kDefaultAcceleration);
    return true;
}

BulletBase* BulletRocket::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletRocket>());
    // A copy has to start unlaunched, or its first update would skip the ignition.
    if (auto* rocket = dynamic_cast<BulletRocket*>(into))
        rocket->m_launched = false;
    return into;
}

void BulletRocket::update(float dt)
{
    if (!m_valid)
        return;
    // std::exchange sets the flag and returns its old value, so ignition happens once, at the
    // place the rocket has by its first update.
    if (!std::exchange(m_launched, true))
        ignite();
    BulletBase::update(dt);
}

void BulletRocket::ignite()
{
    setVisible(true);
    startAction();
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::Embers, getPosition());
    if (Random::oneIn(kSoundOdds))
        SoundPlayer::shareSoundPlayer()->Play(SoundId::Rocket);
}

bool BulletRocket::CollisionDetect(const engine::Vec2* segment, engine::Vec2& out)
{
    if (!BulletBase::CollisionDetect(segment, out))
        return false;
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Small, out, Halo::SmallBlast, true);
    setVaild(false);
    return true;
}

bool BulletRocket::CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out)
{
    if (!BulletBase::CollisionDetect(centre, radius, out))
        return false;
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Medium, out, Halo::Embers, false);
    setVaild(false);
    return true;
}
