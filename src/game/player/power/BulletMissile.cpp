/*
 * Flies a missile through a braked throw, an ignition and a climb. setMoveParam derives the length
 * of the throw, copy rewinds timer and phase for a new shot, and update moves the missile and
 * calls whileThrown during the throw and afterThrow in later frames. Ignition turns the remaining
 * upward part of the braking into the climb, which runs along y alone. One child sprite shows the
 * flame of the current phase, and both collision tests add an explosion to the base test.
 */
#include "game/player/power/BulletMissile.h"

#include "engine/action/Actions.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr int kLastBodyFrame = 7;
constexpr int kLastLaunchFlameFrame = 6;
constexpr int kLastFlightFlameFrame = 4;
constexpr engine::Vec2 kFlamePlace{8, -20};
constexpr engine::Vec2 kHaloOffset{0, -50};

constexpr int kUp = 90;
constexpr float kDefaultSpeed = 180;
constexpr float kDefaultAcceleration = 6;
constexpr float kThrowOver = 1e-5F;
constexpr float kClimbFactor = 8;
constexpr int kSoundOdds = 4;

FrameSeries missileFrames(const std::string& prefix, int last)
{
    return findFrames(prefix, 0, last, "BulletMissile::initAnimation get frame err!, the fileName is {}");
}

} // namespace

BulletMissile* BulletMissile::create(const ConfigPowerMissile& row)
{
    return createOrLog<BulletMissile>("BulletMissile::create err!", &BulletMissile::init, row);
}

bool BulletMissile::init(const ConfigPowerMissile& row)
{
    // The pictures come first, because the extent below is taken from the content size.
    if (!initAnimation(row))
        return false;

    m_power = row.hit;
    m_extent = static_cast<int>(getContentSize().height / 2);
    setCollisionSegment({0, -m_extent}, {0, m_extent});
    // These defaults hold only until setMoveParam is called. Without it the throw lasts 0 seconds,
    // so the missile never ignites and just falls at 180 while it is slowly braked.
    setSpeedWithAngle(-kUp, kDefaultSpeed);
    setAccWithAngle(kUp, kDefaultAcceleration);
    return true;
}

bool BulletMissile::initAnimation(const ConfigPowerMissile& row)
{
    m_textureName = loadPowerSheet("power/missile/missile", ".png");
    const FrameSeries body = missileFrames("missile_", kLastBodyFrame);
    const FrameSeries launch = missileFrames("missile_fp_", kLastLaunchFlameFrame);
    const FrameSeries flight =
        missileFrames(fmt::format("missile_ff_{}_", projectileSet(row.grade)), kLastFlightFlameFrame);
    if (body.empty() || launch.empty() || flight.empty())
        return false;

    initWithFrame(body.front());
    setAction(engine::repeatForever(engine::animate(body, kProjectileFrameSeconds)));
    // The flames are only stored here; burn starts each one when its phase begins.
    m_launchFlame.reset(engine::animate(launch, kProjectileFrameSeconds));
    m_flightFlame.reset(engine::animate(flight, kProjectileFrameSeconds));
    addFlame();
    return true;
}

// It shows nothing until a flame animation runs on it.
void BulletMissile::addFlame()
{
    m_flame = engine::Sprite::createWithTexture(getTexture(), {0, 0, 1, 1});
    m_flame->setPosition(kFlamePlace);
    addChild(m_flame);
}

// The x parts are enough for the duration when the braking points against the throw. Speed 400 at
// -150 degrees and acceleration 200 at 30 degrees give about 346.4 / 173.2 = 2 seconds, the same
// as 400 / 200. An x acceleration that counts as zero gives 0 instead of a division by zero.
void BulletMissile::setMoveParam(float speed, int angle, float acc, int accAngle)
{
    setSpeedWithAngle(angle, speed);
    setAccWithAngle(accAngle, acc);
    // Straight down, both are the rounding residue of cos 90 degrees, and their ratio is still speed / acc.
    m_launchDuration = GeometryUtil::isZero(m_acceleration.x) ? 0 : std::abs(m_velocity.x / m_acceleration.x);
    m_launchTimer = m_launchDuration;
}

BulletBase* BulletMissile::copy(BulletBase* into)
{
    into = BulletBase::copy(into ? into : newBullet<BulletMissile>());
    auto* missile = dynamic_cast<BulletMissile*>(into);
    if (!missile)
        return into;

    missile->m_delay = m_delay;
    // The timer restarts from the full duration and is not taken over, so a reused missile makes a
    // whole throw.
    missile->m_launchDuration = missile->m_launchTimer = m_launchDuration;
    missile->m_phase = Phase::Waiting;
    // Each copy gets clones, so that no two missiles share a flame action. A subclass whose
    // initAnimation makes no flame must also override whileThrown and afterThrow, because burn
    // uses m_flame unchecked.
    if (m_flame) {
        missile->addFlame();
        missile->m_launchFlame.reset(m_launchFlame->clone());
        missile->m_flightFlame.reset(m_flightFlame->clone());
    }
    return into;
}

void BulletMissile::update(float dt)
{
    if (!m_valid)
        return;

    engine::Vec2 position = getPosition();
    m_launchTimer -= dt;
    if (m_launchTimer > kThrowOver) {
        // The position must move before the velocity changes, or the acceleration would count
        // twice. At a y speed of -100, an acceleration of 50 and a dt of 0.1 the step is -9.75,
        // and the new speed is -95.
        position += (m_velocity + m_acceleration * dt / 2) * dt;
        m_velocity += m_acceleration * dt;
        whileThrown();
    } else {
        // This runs before the climb is computed, so the frame that ignites already uses the
        // zeroed speed and the stronger acceleration.
        afterThrow();
        m_delay -= dt;
        // The delay counts only after the throw, and the missile hangs still meanwhile. At frames
        // of 0.016 seconds a delay of 0.02 holds it for one frame, and it moves in the second. The
        // x speed is no longer used.
        if (m_delay < 0) {
            position.y += (m_velocity.y + m_acceleration.y * dt / 2) * dt;
            m_velocity.y += m_acceleration.y * dt;
        }
    }
    setPosition(position);
}

void BulletMissile::whileThrown()
{
    // The phase check starts the flame once, in the first frame of the throw.
    if (m_phase == Phase::Waiting) {
        burn(m_launchFlame);
        m_phase = Phase::Thrown;
    }
}

// A missile that was never thrown never ignites.
void BulletMissile::afterThrow()
{
    // ignite ends the Thrown phase, so the rest runs once. Otherwise the acceleration would grow
    // eightfold in every frame.
    if (m_phase != Phase::Thrown)
        return;
    burn(m_flightFlame);
    playIgnitionHalo();
    maybePlayIgnitionSound();
    ignite();
}

void BulletMissile::burn(engine::Action* flame)
{
    // The previous flame has to stop first, or two animations would set the picture of the same
    // sprite.
    m_flame->stopAllActions();
    m_flame->runAction(flame);
}

void BulletMissile::ignite()
{
    m_phase = Phase::Ignited;
    // The climb starts from rest, whatever speed the last frame of the throw left over.
    m_velocity.y = 0;
    // Braking of 200 at 30 degrees has a y part of 100 and becomes a climb of 800; at 90 degrees
    // it becomes 1600.
    m_acceleration.y *= kClimbFactor;
}

void BulletMissile::playIgnitionHalo() const
{
    BoomLayer::shareBoomLayer()->PlayHalo(Halo::Embers, getPosition() + kHaloOffset);
}

void BulletMissile::maybePlayIgnitionSound()
{
    if (Random::oneIn(kSoundOdds))
        SoundPlayer::shareSoundPlayer()->Play(SoundId::Missile);
}

bool BulletMissile::CollisionDetect(const engine::Vec2* segment, engine::Vec2& out)
{
    // The base test goes first, because the explosion is placed at the point it writes to `out`.
    const bool hit = BulletBase::CollisionDetect(segment, out);
    if (hit)
        BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Medium, out, Halo::Debris, true);
    return hit;
}

bool BulletMissile::CollisionDetect(const engine::Vec2& centre, float radius, engine::Vec2& out)
{
    const bool hit = BulletBase::CollisionDetect(centre, radius, out);
    if (hit)
        BoomLayer::shareBoomLayer()->Play(BoomKind::Medium, out, true);
    return hit;
}
