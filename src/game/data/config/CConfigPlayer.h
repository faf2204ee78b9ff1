#pragma once

#include "game/data/config/ConfigTypes.h"

#include <string>

struct ConfigPlayer {
    static constexpr int kNone = -1;

    int id = 0; ///< A `PlaneType`.
    int resource = 0;
    std::string name;
    int price = 0;
    float speed = 0;
    int powerType = 0; ///< A `PowerKind`, or `kNone`.
    int mainGunType = 0;
    int lifeType = 0; ///< `kNone`: the plane has no life table.
    int maxPowerGrade = 0;
    int maxMainGunGrade = 0;
    int maxLifeGrade = 0;
    int collisionCount = 0;              ///< The size of `collision`, or the negative number that the file gave.
    std::vector<engine::Vec2> collision; ///< At most 16 points, which pair up into segments.
    engine::Vec2 gunPosition;
    int animation = 0;
};

struct ConfigPlayerLife {
    int id = 0;
    int grade = 0;
    int needCoin = 0;
    int lifeValue = 0;
};

struct ConfigPlayerAnimation {
    int id = 0;
    int resource = 0;
    ConfigRange normal;
    ConfigRange enter;
    ConfigRange left;
    ConfigRange right;
    ConfigRange broken;
    ConfigRange turn;
};

/// "config/config_player.json": every plane on the player's side. Records live as long as the reader.
class CConfigPlayer {
public:
    /// False, after a log line, when the file or one of its tables is refused. The tables before that one stay.
    bool loadData();

    /// Null for an unknown plane.
    const ConfigPlayer* getConfigPlayer(int id) const;
    const ConfigPlayerAnimation* getConfigPlayerAnimation(int id) const;

    /// The life of plane `id` at `grade`. Null for an unknown plane, and with a log line for an unknown grade.
    const ConfigPlayerLife* getConfigPlayerLife(int id, int grade) const;

private:
    std::map<int, ConfigPlayer> m_players;
    ConfigLists<ConfigPlayerLife> m_lives;
    std::map<int, ConfigPlayerAnimation> m_animations;
};
