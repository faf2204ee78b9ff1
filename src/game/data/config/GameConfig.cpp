/*
 * Creates the shared configuration owner on first use and runs its readers.
 */
#include "game/data/config/GameConfig.h"

std::unique_ptr<GameConfig> GameConfig::m_pGameConfig;

GameConfig* GameConfig::shareGameConfig()
{
    if (!m_pGameConfig)
        m_pGameConfig = std::make_unique<GameConfig>();
    return m_pGameConfig.get();
}

void GameConfig::destroyInstance()
{
    m_pGameConfig.reset();
}

bool GameConfig::LoadData()
{
    bool loaded = m_player.loadData();
    // Unlike &&, this runs each reader even after an earlier one has failed.
    loaded &= m_mainGun.loadData();
    loaded &= m_power.loadData();
    loaded &= m_bossMode.loadData();
    loaded &= m_gate.loadData();
    return loaded;
}
