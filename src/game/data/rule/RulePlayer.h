#pragma once

#include "game/data/rule/RuleFile.h"

#include <memory>

/// The player rules. Loaded once, after `RuleWeapon`, whose tables it borrows.
class RulePlayer {
public:
    static constexpr const char* kPath = "rule/rule.player";

    struct BorrowedTables {
        std::span<const WeaponBulletRule> bullets;
        std::span<const WeaponMgRule> guns;
        std::span<const WeaponExRule> ex;
        std::span<const WeaponBbRule> bb;
    };

    static RulePlayer* shareRulePlayer();

    /// Frees the reader, if there is one, and clears the load flag.
    static void destroyInstance();

    static bool getLoadFlag() { return m_loadFlag; }

    /// True when the rules are loaded, now or earlier. On failure it logs and changes nothing.
    bool LoadRule(const char* path);

    std::span<const PlayerRule> players() const { return m_file.table<PlayerRule>(); }

    /// Valid for as long as the `RuleWeapon` that they were taken from.
    const BorrowedTables& weaponTables() const { return m_weaponTables; }

private:
    static std::unique_ptr<RulePlayer> m_RulePlayer;
    static bool m_loadFlag;

    BorrowedTables m_weaponTables;
    PlayerRuleFile m_file;
};
