#pragma once

#include "content/core/Plan.h"
#include "content/rules/RuleSources.h"

namespace content {

/// Adds the enemy rules of every stage that is declared, of the endless mode and of the preview, and the tables of
/// what the stages ask and give. Throws Error.
void compileStages(const RuleSources& sources, Package& files);

/// The life of the gate boss of a boss-mode gate that `compileStages` has added; 0 when it has none.
int gateBossLife(const Package& files, int gate);

/// Throws unless every stage of both modes, the endless mode and the preview have their rules.
void checkStagesComplete(const Package& files);

} // namespace content
