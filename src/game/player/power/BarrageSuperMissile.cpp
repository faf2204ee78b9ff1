/*
 * Feeds the super missile rows and their factory to the inherited loader, so pairing, speeds and
 * volleys stay those of the missile barrage.
 */
#include "game/player/power/BarrageSuperMissile.h"

#include "game/player/power/BulletSuperMissile.h"
#include "game/player/power/PowerParts.h"

BarrageSuperMissile* BarrageSuperMissile::create(int grade)
{
    return createOrLog<BarrageSuperMissile>("BarrageSuperMissile::create err!", &BarrageSuperMissile::init, grade);
}

bool BarrageSuperMissile::init(int grade)
{
    // The lambda captures nothing, so it converts to the function pointer that loadMissiles takes.
    return loadMissiles(
        powerConfig().getConfigPowerSuperMissile(grade),
        [](const ConfigPowerMissile& row) -> BulletMissile* { return BulletSuperMissile::create(row); },
        "BarrageSuperMissile::init create BulletSuperMissile err!");
}
