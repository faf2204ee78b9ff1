#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <map>
#include <random>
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
/// what it saw in straight lines, so whatever appears or turns takes it by surprise. It follows only the few nearest
/// threats, and misjudges each a little.
class Eyes {
public:
    static constexpr int kFramesBetweenLooks = 6;
    static constexpr int kLooksOfDelay = 2;

    explicit Eyes(unsigned seed)
        : m_random(seed)
    {
    }

    /// Takes a look now, and gives the present as guessed from an earlier one. Attention is on `focus`.
    View look(int frame, engine::Vec2 focus);

private:
    struct Look {
        int frame = 0;
        View view;
        std::map<int, engine::Vec2> enemyPlaces;
    };

    void seeEnemies(Look& look) const;
    void misjudge(Sighting& threat);

    std::mt19937 m_random;
    std::deque<Look> m_looks;
};

} // namespace playtest
