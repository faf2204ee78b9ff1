/*
 * Makes one BulletHole for each configured row of a grade, up to 16, and sets its pull and shake
 * by the row's type.
 */
#include "game/player/power/BarrageHole.h"

#include "game/player/power/BulletHole.h"
#include "game/player/power/PowerParts.h"

namespace {

constexpr std::size_t kMaxHoles = 16;

struct Strength {
    int bulletPull;
    int captureShake;
};

Strength strengthOf(int type)
{
    constexpr Strength kWeak{8, 5};
    constexpr Strength kMedium{13, 10};
    constexpr Strength kStrong{18, 15};
    // Any type other than 0 and 1, a negative one included, gets the strongest values.
    if (type == 0)
        return kWeak;
    return type == 1 ? kMedium : kStrong;
}

} // namespace

BarrageHole* BarrageHole::create(int grade)
{
    return createOrLog<BarrageHole>("BarrageHole::create err!", &BarrageHole::init, grade);
}

bool BarrageHole::init(int grade)
{
    for (const ConfigPowerBlackHole& row : atMost(kMaxHoles, powerConfig().getConfigPowerBlackHole(grade))) {
        BulletHole* hole = BulletHole::create(row);
        // A refused hole ends init() here, before setAttraction() can be called on it.
        if (!keepBullet(hole, row.position, "BarrageHole::setBulletGroup create BulletHole err!"))
            return false;
        const Strength strength = strengthOf(row.type);
        hole->setAttraction(strength.bulletPull, strength.captureShake);
    }
    return true;
}
