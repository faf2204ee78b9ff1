/*
 * Makes one persistent beam for each configured row, up to three, and places it at the position
 * its row gives; the first beam that fails ends the loading and fails init.
 */
#include "game/player/power/BarrageLaser.h"

#include "game/player/power/BulletLaser.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr std::size_t kMaxBeams = 3;

} // namespace

BarrageLaser* BarrageLaser::create(int grade)
{
    return createOrLog<BarrageLaser>("BarrageLaser::create err!", &BarrageLaser::init, grade);
}

bool BarrageLaser::init(int grade)
{
    return std::ranges::all_of(atMost(kMaxBeams, powerConfig().getConfigPowerLaser(grade)), [this](const auto& row) {
        return keepBullet(BulletLaser::create(row), row.position, "BarrageLaser::init create BulletLaser err!");
    });
}
