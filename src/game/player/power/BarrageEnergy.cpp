/*
 * Makes one BulletEnergy for each configured row of a grade and passes it to keepBullet() with the
 * row's position.
 */
#include "game/player/power/BarrageEnergy.h"

#include "game/player/power/BulletEnergy.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr std::size_t kMaxFields = 12;

} // namespace

BarrageEnergy* BarrageEnergy::create(int grade)
{
    return createOrLog<BarrageEnergy>("BarrageEnergy::create err!", &BarrageEnergy::init, grade);
}

bool BarrageEnergy::init(int grade)
{
    const auto listed = powerConfig().getConfigPowerEnergy(grade);
    if (listed.empty())
        return false;

    // The entry's own "grade" names the entry whose fields are used.
    const auto rows = atMost(kMaxFields, powerConfig().getConfigPowerEnergy(listed.front().grade));
    // Stops at the first field that keepBullet() refuses, which makes init() fail as a whole.
    return std::ranges::all_of(rows, [this](const ConfigPowerEnergy& row) {
        return keepBullet(BulletEnergy::create(row), row.position,
                          "BarrageEnergy::setBulletGroup1 create BulletEnergy err!");
    });
}
