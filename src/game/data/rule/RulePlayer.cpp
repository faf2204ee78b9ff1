/*
 * Loads the player rules once and keeps views of the weapon tables beside them. Further calls
 * return true without reading their path, until `destroyInstance` clears the flag.
 */
#include "game/data/rule/RulePlayer.h"

#include "game/data/rule/RuleLoading.h"
#include "game/data/rule/RuleWeapon.h"

std::unique_ptr<RulePlayer> RulePlayer::m_RulePlayer;
bool RulePlayer::m_loadFlag = false;

RulePlayer* RulePlayer::shareRulePlayer()
{
    if (!m_RulePlayer)
        m_RulePlayer = std::make_unique<RulePlayer>();
    return m_RulePlayer.get();
}

void RulePlayer::destroyInstance()
{
    m_RulePlayer.reset();
    m_loadFlag = false;
}

bool RulePlayer::LoadRule(const char* path)
{
    if (!checkRulePath("RulePlayer", path))
        return false;
    if (m_loadFlag) {
        engine::log("RulePlayer::Player Rule Already Loaded");
        return true;
    }
    if (!loadRuleFile("RulePlayer", path, m_file))
        return false;

    // These are spans, not copies, taken only during this one load, so weapons loaded afterwards
    // would not show up in them.
    const RuleWeapon& weapons = *RuleWeapon::shareRuleWeapon();
    m_weaponTables = {weapons.getWeaponBulletRuleEx(), weapons.getWeaponMgRuleEx(), weapons.getWeaponExRuleEx(),
                      weapons.getWeaponBbRuleEx()};
    m_loadFlag = true;
    return true;
}
