#pragma once

#include "game/data/config/ConfigTypes.h"

#include <string>

/// The power weapons: values of `ConfigPlayer::powerType` and `ConfigPower::id`.
namespace PowerKind {
inline constexpr int kBlackHole = 0;
inline constexpr int kRocket = 1;
inline constexpr int kMissile = 2;
inline constexpr int kEnergy = 3;
inline constexpr int kLaser = 4;
inline constexpr int kLight = 5;
inline constexpr int kSuperMissile = 6;
} // namespace PowerKind

struct ConfigPower {
    int id = 0;
    std::string name;
    int resource = 0;
    int grade = 0;
    int needCoin = 0;
    float coolTime = 0;
    float continueTime = 0; ///< Seconds for which the weapon fires once started.
};

// In the records below, `id` is the power grade that the record serves.

struct ConfigPowerLaser {
    int id = 0;
    int grade = 0;
    int type = 0;
    int hit = 0;
    engine::Vec2 position;
};

struct ConfigPowerBlackHole {
    int id = 0;
    int grade = 0;
    int type = 0;
    int scope = 0; ///< The hole's radius.
    engine::Vec2 position;
};

struct ConfigPowerMissile {
    int id = 0;
    int grade = 0;
    int acc = 0;
    float shootFreq = 0; ///< Seconds between salvos.
    int hit = 0;
    engine::Vec2 position;
};

struct ConfigPowerRocket : ConfigPowerMissile {};

struct ConfigPowerEnergy {
    int id = 0;
    int grade = 0;
    int resource = 0;
    float rotate = 0;
    float zoom = 0;
    float reduce = 0; ///< The speed factor of enemy bullets inside the field.
    engine::Vec2 position;
};

struct ConfigPowerLight {
    int id = 0;
    int grade = 0;
    int type = 0;
    bool adsorb = false;
    int bounce = 0; ///< The chance, in percent, that a caught bullet is sent back.
    int hit = 0;
    engine::Vec2 position;
};

/// "config/config_power.json": the seven power weapons. Records live as long as the reader.
class CConfigPower {
public:
    /// False, after a log line, when the file or one of its tables is refused. The tables before that one stay.
    bool loadData();

    /// `grade` is a position in the file's list. Null, after a log line, when there is no such record.
    const ConfigPower* getConfigPower(int id, int grade) const;
    const ConfigPowerLight* getConfigPowerLight(int grade) const;

    /// The bullets of power grade `id`; empty for an unknown one.
    std::span<const ConfigPowerLaser> getConfigPowerLaser(int id) const { return configList(m_lasers, id); }
    std::span<const ConfigPowerBlackHole> getConfigPowerBlackHole(int id) const { return configList(m_holes, id); }
    std::span<const ConfigPowerMissile> getConfigPowerMissile(int id) const { return configList(m_missiles, id); }
    std::span<const ConfigPowerRocket> getConfigPowerRocket(int id) const { return configList(m_rockets, id); }
    std::span<const ConfigPowerEnergy> getConfigPowerEnergy(int id) const { return configList(m_energies, id); }
    std::span<const ConfigPowerMissile> getConfigPowerSuperMissile(int id) const
    {
        return configList(m_superMissiles, id);
    }

private:
    ConfigLists<ConfigPower> m_powers;
    ConfigLists<ConfigPowerLaser> m_lasers;
    ConfigLists<ConfigPowerBlackHole> m_holes;
    ConfigLists<ConfigPowerMissile> m_missiles;
    ConfigLists<ConfigPowerRocket> m_rockets;
    ConfigLists<ConfigPowerEnergy> m_energies;
    ConfigLists<ConfigPowerMissile> m_superMissiles;
    std::vector<ConfigPowerLight> m_lights;
};
