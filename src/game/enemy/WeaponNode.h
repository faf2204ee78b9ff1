#pragma once

#include "game/combat/WeaponBase.h"

struct BatteryRule;
struct WeaponMgRule;

/// The gun of the enemy side: an enemy's turret or a boss's gun. While its barrage asks for it, it keeps turning
/// toward the nearer player. The factories give null, with a log line, without a rule.
class WeaponNode : public WeaponBase {
public:
    /// A turret, pointing down.
    static WeaponNode* create(int enemyId, const BatteryRule* rule);
    /// The same without a picture of its own.
    static WeaponNode* createEx(int enemyId, const BatteryRule* rule);
    /// A boss's gun, pointing the way it is drawn.
    static WeaponNode* create(const WeaponMgRule* rule);

    using WeaponBase::init;
    bool init(int enemyId, const BatteryRule* rule);
    bool init(const WeaponMgRule* rule);

    void update(float dt) override;
    /// Leaves the outputs alone, with a log line, when there is no player.
    void getNearestPlayerPos(float* x, float* y) const;
    void aimTarget(float x, float y);

    /// The flash at every muzzle and the sound of a shot, or the spark of a hit. Other events show nothing.
    static void playEventEffects(WeaponEvent event, const WeaponBase& gun);

private:
    void mountTurret(const BatteryRule& rule);
    void initAnimation(int enemyId, const BatteryRule& rule);
    void initAnimation(const WeaponMgRule& rule);
    void setArrAndFireHole(const WeaponMgRule& rule);
};
