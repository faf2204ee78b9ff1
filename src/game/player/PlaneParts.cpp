/*
 * Looks up a plane's record by type, and builds from it the parts that differ only by type and
 * grade. A missing record, frame or gun is reported as null or false, which callers have to check.
 */
#include "game/player/PlaneParts.h"

#include "engine/core/Log.h"
#include "game/combat/PlaneBase.h"
#include "game/data/config/GameConfig.h"
#include "game/player/gun/MainGun.h"

const ConfigPlayer* planeConfig(int planeType)
{
    return GameConfig::shareGameConfig()->getConfigPlayer()->getConfigPlayer(planeType);
}

engine::Sprite* createShadow(int planeType, int frame)
{
    engine::SpriteFrame* picture = engine::FrameCache::find(fmt::format("player_s_{}_{}.png", planeType, frame));
    return picture ? engine::Sprite::createWithFrame(picture) : nullptr;
}

bool fitMainGun(PlaneBase& plane, int grade)
{
    if (const WeaponBase* present = plane.getWeapon(kMainGunKey); present && present->getGrade() == grade)
        return true;
    plane.deleteWeapon(kMainGunKey);

    const ConfigPlayer* config = planeConfig(plane.getPlaneType());
    if (!config) {
        engine::logError("PlayerBase::setMainGun get playerConfig err!");
        return false;
    }

    // Only the upper end is limited: with a cap of 6, a grade of 9 becomes 6 and a grade of 4
    // stays.
    grade = std::min(grade, config->maxMainGunGrade);
    MainGun* gun = MainGun::create(config->mainGunType, grade);
    if (!gun) {
        engine::logError("PlayerBase::setMainGun get mg rule err!, the type is {}, grade is {}", plane.getPlaneType(),
                         grade);
        return false;
    }
    plane.addWeapon(kMainGunKey, gun, kNose);
    // The gun is new, so the plane's owner has to be handed on to it here.
    gun->setOwnerId(plane.getOwnerId());
    return true;
}
