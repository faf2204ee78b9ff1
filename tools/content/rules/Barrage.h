#pragma once

#include "content/markup/Element.h"
#include "game/data/rule/RuleRecords.h"

namespace content {

/// The factors that make one barrage gentler or harsher from stage to stage.
struct BarrageTuning {
    /// Reads the attributes "damage", "bullet-speed" and "fire-rate"; each is 1 when absent.
    static BarrageTuning of(const Element& stage);

    float damage = 1;
    float bulletSpeed = 1;
    float fireRate = 1; ///< Divides the pauses between bursts and between cycles.
};

/// The record of a <barrage>, with id 0. `mirrored` swaps left and right. Throws Error.
BarrageRule compileBarrage(const Element& barrage, const BarrageTuning& tuning = {}, bool mirrored = false);

/// The seconds that an enemy rests between two cycles of the barrage. Bosses do not use it.
float barrageRest(const Element& barrage, const BarrageTuning& tuning);

} // namespace content
