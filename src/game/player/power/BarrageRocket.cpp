/*
 * Loads a single rocket prototype from the first row of a grade and launches it three times for
 * each row in every volley. Of the further rows only their number counts: it sets the size of the
 * volley and the drop speed.
 */
#include "game/player/power/BarrageRocket.h"

#include "game/player/power/BulletRocket.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr int kUp = 90;
constexpr int kDropSpeed = 100;
constexpr int kDropSpeedPerRow = 20;

/// The lower left corners of the squares, from the gun, in which the three rockets of a row appear.
constexpr engine::Vec2 kBays[] = {{-55, -60}, {-20, -60}, {15, -60}};
constexpr int kBaySize = 40;

} // namespace

BarrageRocket* BarrageRocket::create(int grade)
{
    return createOrLog<BarrageRocket>("BarrageRocket::create err!", &BarrageRocket::init, grade);
}

bool BarrageRocket::init(int grade)
{
    const auto rows = powerConfig().getConfigPowerRocket(grade);
    BulletRocket* rocket = rows.empty() ? nullptr : BulletRocket::create(rows.front());
    if (!rocket)
        return false;

    m_shotInterval = rows.front().shootFreq;
    m_rows = static_cast<int>(rows.size());
    // A negative speed along the upward angle is a drop: three rows give -100 - 20 * 3 = -160. The
    // upward acceleration set next turns it into a climb.
    rocket->setSpeedWithAngle(kUp, static_cast<float>(-kDropSpeed - kDropSpeedPerRow * m_rows));
    rocket->setAccWithAngle(kUp, static_cast<float>(rows.front().acc));
    m_prototypes.emplace_back(rocket);
    return true;
}

void BarrageRocket::fireVolley(engine::Vec2 gun)
{
    for (int row = 0; row < m_rows; ++row) {
        for (const engine::Vec2 bay : kBays)
            launch(*m_prototypes.front(), gun + bay, kBaySize);
    }
}
