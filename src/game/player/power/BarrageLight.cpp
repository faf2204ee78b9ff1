/*
 * Makes the one light band of a grade from its config record and keeps it 50 units above the gun.
 */
#include "game/player/power/BarrageLight.h"

#include "game/player/power/BulletLight.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr engine::Vec2 kBandOffset{0, 50};

} // namespace

BarrageLight* BarrageLight::create(int grade)
{
    return createOrLog<BarrageLight>("BarrageLight::create err!", &BarrageLight::init, grade);
}

bool BarrageLight::init(int grade)
{
    const ConfigPowerLight* config = powerConfig().getConfigPowerLight(grade);
    // The band cannot do without its record, so a missing one is logged and fails init.
    if (!config) {
        engine::logError("BarrageLight::setBulletGroup the pLight is NULL");
        return false;
    }
    return keepBullet(BulletLight::create(*config), kBandOffset,
                      "BarrageLight::setBulletGroup create BulletLight err!");
}
