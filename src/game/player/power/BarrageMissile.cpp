/*
 * Turns the rows of a grade into prototype missiles, each with its own throw, and launches every
 * prototype in each volley. The loading is shared: a derived barrage hands its own rows, factory
 * and log text to loadMissiles. Rows are taken from both ends towards the middle, which gives the
 * mirrored pairs.
 */
#include "game/player/power/BarrageMissile.h"

#include "game/data/Random.h"
#include "game/player/power/BulletMissile.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr std::size_t kMaxMissiles = 16;

/// A missile is thrown along `angle` and braked along `brakeAngle`.
struct Throw {
    int angle;
    int brakeAngle;
};

constexpr Throw kStraightDown{-90, 90};
constexpr Throw kDownLeft{-150, 30};
constexpr Throw kDownRight{-30, 150};

constexpr float kLoneSpeed = 280;
constexpr float kFirstPairSpeed = 400;
constexpr float kPairSlowdown = 120;

constexpr int kJitter = 5;
constexpr int kDelaySteps = 16;
constexpr float kDelayStepSeconds = 0.01F;

} // namespace

BarrageMissile* BarrageMissile::create(int grade)
{
    return createOrLog<BarrageMissile>("BarrageMissile::create err!", &BarrageMissile::init, grade);
}

bool BarrageMissile::init(int grade)
{
    return loadMissiles(powerConfig().getConfigPowerMissile(grade), BulletMissile::create,
                        "BarrageMissile::setBulletGroup1 create BulletMissile err!");
}

bool BarrageMissile::loadMissiles(std::span<const ConfigPowerMissile> rows, MissileFactory createMissile,
                                  const char* failure)
{
    rows = atMost(kMaxMissiles, rows);
    if (rows.empty())
        return false;
    m_shotInterval = rows.front().shootFreq;

    const auto load = [&](std::size_t row, float speed, Throw way) {
        BulletMissile* missile = createMissile(rows[row]);
        if (!missile) {
            engine::logError("{}", failure);
            return false;
        }
        // All missiles brake with the first row's acceleration, so a slower pair stops sooner and
        // nearer the gun.
        missile->setMoveParam(speed, way.angle, static_cast<float>(rows.front().acc), way.brakeAngle);
        m_prototypes.emplace_back(missile);
        return true;
    };

    // With five rows, row 2 goes straight down at 280, rows 0 and 4 leave at 400, and rows 1 and 3
    // at 400 - 120 = 280.
    if (rows.size() % 2 == 1 && !load(rows.size() / 2, kLoneSpeed, kStraightDown))
        return false;
    for (std::size_t pair = 0; pair < rows.size() / 2; ++pair) {
        const float speed = kFirstPairSpeed - kPairSlowdown * static_cast<float>(pair);
        if (!load(pair, speed, kDownLeft) || !load(rows.size() - 1 - pair, speed, kDownRight))
            return false;
    }
    return true;
}

void BarrageMissile::fireVolley(engine::Vec2 gun)
{
    for (BulletBase* prototype : m_prototypes) {
        // The cast relies on loadMissiles, which puts only missiles among the prototypes. The
        // start lies in a square of side 10 centred on the gun.
        auto* missile =
            static_cast<BulletMissile*>(launch(*prototype, gun - engine::Vec2(kJitter, kJitter), 2 * kJitter));
        // The delay is 0 to 0.15 seconds and runs after the throw, so it staggers the climbs and
        // not the launches.
        missile->setDelayTime(static_cast<float>(Random::below(kDelaySteps)) * kDelayStepSeconds);
    }
}
