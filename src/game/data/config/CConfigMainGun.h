#pragma once

#include "game/data/config/ConfigTypes.h"

struct ConfigMainGun {
    int id = 0;
    int grade = 0;
    int needCoin = 0;
    int life = 0;
    int hit = 0; ///< The damage of a whole bullet group, shared among its bullets.
    int rotateSpeed = 0;
    int attackType = 0; ///< Not 0: the gun aims by itself.
    int barrage = 0;    ///< A position in the barrage table.
    int sound = 0;
    int effect = 0;
    int collisionCount = 0;              ///< The size of `collision`, or the negative number that the file gave.
    std::vector<engine::Vec2> collision; ///< At most 16 points.
    int holeCount = 0;                   ///< The size of `hole`.
    std::vector<engine::Vec2> hole;      ///< At most 16 points.
    int animation = 0;
};

struct ConfigMainGunBarrage {
    int id = 0;
    int fireCount = 0;
    float firefreq = 0; ///< Milliseconds between the shots of a volley.
    float fireSpeed = 0;
    float barrageGap = 0; ///< Milliseconds of pause after a volley.
    bool swing = false;
    int bulletGroupCount = 0;      ///< The size of `bulletGroups`.
    std::vector<int> bulletGroups; ///< At most 4 ids.
};

/// One bullet of a group.
struct ConfigMainGunBulletGroups {
    int id = 0;
    int angle = 0;
    int boomEffect = 0;
    int track = 0;
    int resource = 0; ///< The bullet's picture number.
    int collision = 0;
    engine::Vec2 position;
};

struct ConfigMainGunAnimation {
    int id = 0;
    int source = 0;
    ConfigRange normal;
    ConfigRange begin;
    ConfigRange middle;
    ConfigRange end;
    ConfigRange broken;
};

/// "config/config_maingun.json": the main guns and what they fire. Records live as long as the reader.
class CConfigMainGun {
public:
    /// False, after a log line, when the file or one of its tables is refused. The tables before that one stay.
    bool loadData();

    /// Null, after a log line, when there is no such record.
    const ConfigMainGun* getConfigMainGun(int id, int grade) const;
    const ConfigMainGunBarrage* getConfigMainGunBarrage(int position) const;

    /// The bullets of a group from left to right; empty for an unknown id.
    std::span<const ConfigMainGunBulletGroups> getConfigMainGunBulletGroups(int id) const;

private:
    ConfigLists<ConfigMainGun> m_guns;
    std::vector<ConfigMainGunBarrage> m_barrages;
    ConfigLists<ConfigMainGunBulletGroups> m_bulletGroups;
    std::vector<ConfigMainGunAnimation> m_animations;
};
