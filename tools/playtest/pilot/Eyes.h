#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <map>
#include <vector>

namespace playtest {

/// Something on screen, as far as looking tells: where it is, how it moves, how large or how tempting it is.
struct Sighting {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float size = 0;  ///< the radius within which it hurts, or can be hit
    float worth = 0; ///< of a target or a pickup

    engine::Vec2 after(float seconds) const { return position + velocity * seconds; }
};

struct View {
    std::vector<Sighting> threats;
    std::vector<Sighting> targets;
    std::vector<Sighting> pickups;
    bool bigTarget = false;
};

/// Sees only what is in the window, and only after a person's reaction time. It guesses the present by carrying on
/// what it saw in straight lines, so whatever appears or turns takes it by surprise.
class Eyes {
public:
    static constexpr int kFramesBetweenLooks = 6;
    static constexpr int kLooksOfDelay = 2;

    /// Takes a look now, and gives the present as guessed from an earlier one.
    View look(int frame);

private:
    struct Look {
        int frame = 0;
        View view;
        std::map<int, engine::Vec2> enemyPlaces;
    };

    void seeEnemies(Look& look) const;

    std::deque<Look> m_looks;
};

} // namespace playtest
