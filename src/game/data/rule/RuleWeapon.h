#pragma once

#include "game/data/rule/RuleFile.h"

#include <memory>

/// The bosses' guns. Loaded once; records stay valid until `destroyInstance`.
class RuleWeapon {
public:
    static constexpr const char* kPath = "rule/rule.weapon";
    static constexpr int kAnyGrade = -1;

    static RuleWeapon* shareRuleWeapon();

    /// Frees the reader, if there is one, and clears the load flag.
    static void destroyInstance();

    static bool getLoadFlag() { return m_loadFlag; }

    /// Only logs when the rules are loaded already, or when the file cannot be read.
    void LoadRule(const char* path);

    std::span<const WeaponBulletRule> getWeaponBulletRuleEx() const { return m_file.table<WeaponBulletRule>(); }
    std::span<const WeaponMgRule> getWeaponMgRuleEx() const { return m_file.table<WeaponMgRule>(); }
    std::span<const WeaponExRule> getWeaponExRuleEx() const { return m_file.table<WeaponExRule>(); }
    std::span<const WeaponBbRule> getWeaponBbRuleEx() const { return m_file.table<WeaponBbRule>(); }

    /// The first gun of that id and grade, or null. An id that is not below the number of guns is refused and logged.
    const WeaponMgRule* getWeaponMgRule(int id, int grade = kAnyGrade) const;

private:
    static std::unique_ptr<RuleWeapon> m_RuleWeapon;
    static bool m_loadFlag;

    WeaponRuleFile m_file;
};
