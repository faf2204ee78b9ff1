#pragma once

#include "content/rules/Flight.h"
#include "content/rules/Roster.h"

namespace content {

/// What a stage's map means for the units on it.
struct Terrain {
    static Terrain ofStage(int stage);

    float groundSpeed = 0;
    bool isWater = false;
};

/// One enemy of a stage.
struct Sortie {
    bool isGateBoss() const { return send->integer("gate-boss", 0) != 0; }
    float toughness() const { return send->number("toughness", unit.toughness()); }

    const Element* send;
    Unit unit;
    float time;
    Flight flight;
    bool mirrored;
    bool carriesDrops; ///< Only the last of a <send> does.
};

/// Every enemy that the <section>s of a stage send, in order of time. Throws Error.
std::vector<Sortie> planTimeline(const RuleSources& sources, const Element& stage, const Terrain& terrain);

} // namespace content
