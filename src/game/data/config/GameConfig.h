#pragma once

#include "game/data/config/CConfigBossMode.h"
#include "game/data/config/CConfigGate.h"
#include "game/data/config/CConfigMainGun.h"
#include "game/data/config/CConfigPlayer.h"
#include "game/data/config/CConfigPower.h"

#include <memory>

/// Owns the five configuration tables, which are loaded once at start-up.
class GameConfig {
public:
    /// The one owner; its tables are empty until `LoadData`.
    static GameConfig* shareGameConfig();

    /// Frees the owner, if there is one, with every record.
    static void destroyInstance();

    /// Runs all five readers. False when any of them failed.
    bool LoadData();

    CConfigPlayer* getConfigPlayer() { return &m_player; }
    CConfigMainGun* getConfigMainGun() { return &m_mainGun; }
    CConfigPower* getConfigPower() { return &m_power; }
    CConfigBossMode* getConfigBossMode() { return &m_bossMode; }
    CConfigGate* getConfigGate() { return &m_gate; }

private:
    static std::unique_ptr<GameConfig> m_pGameConfig;

    CConfigPlayer m_player;
    CConfigMainGun m_mainGun;
    CConfigPower m_power;
    CConfigBossMode m_bossMode;
    CConfigGate m_gate;
};
