/*
 * Loads the weapon tables once and finds guns by id and grade. The static load flag outlives the
 * reader, so both must be reset together, or a new, empty reader would refuse to load.
 */
#include "game/data/rule/RuleWeapon.h"

#include "game/data/rule/RuleLoading.h"

std::unique_ptr<RuleWeapon> RuleWeapon::m_RuleWeapon;
bool RuleWeapon::m_loadFlag = false;

RuleWeapon* RuleWeapon::shareRuleWeapon()
{
    if (!m_RuleWeapon)
        m_RuleWeapon = std::make_unique<RuleWeapon>();
    return m_RuleWeapon.get();
}

void RuleWeapon::destroyInstance()
{
    m_RuleWeapon.reset();
    m_loadFlag = false;
}

void RuleWeapon::LoadRule(const char* path)
{
    if (!checkRulePath("RuleWeapon", path))
        return;
    if (m_loadFlag)
        engine::log("RuleWeapon::Weapon Rule Already Loaded");
    else
        m_loadFlag = loadRuleFile("RuleWeapon", path, m_file);
}

const WeaponMgRule* RuleWeapon::getWeaponMgRule(int id, int grade) const
{
    // The length of the table only bounds the id: with 6 guns, -1 and 6 stop here, while 2 may
    // match at any position.
    if (!m_file.record<WeaponMgRule>(id)) {
        engine::logError("RuleWeapon::getWeaponMgRule the index is {}", id);
        return nullptr;
    }
    for (const WeaponMgRule& gun : getWeaponMgRuleEx()) {
        if (gun.id == id && (grade == kAnyGrade || gun.grade == grade))
            return &gun;
    }
    return nullptr;
}
