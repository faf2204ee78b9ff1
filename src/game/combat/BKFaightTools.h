#pragma once

#include <span>

class PlaneBase;

/// The damage that the big skill does outside the bullet collisions.
class BKFaightTools {
public:
    BKFaightTools() = delete;

    /// Takes a fixed bite out of the boss, or out of the gate-boss enemy when no boss is fighting.
    static void killBossBlood();

    /// The blast of big-skill type 3, 4 or 5, credited to `ownerId`; any other type does nothing.
    /// `planes` are the live sweep planes of types 4 and 5.
    static void cleanScreen(int type, int ownerId, std::span<PlaneBase* const> planes);

    static void ShakeScene(int strength);
};
