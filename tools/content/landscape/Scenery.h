#pragma once

#include "content/landscape/Relief.h"
#include "content/markup/Element.h"

namespace content::landscape {

/// Builds a piece of scenery and all that it holds, starting from a plot as large as the relief.
/// Throws Error when the node is no scenery or is malformed. docs/landscapes.md describes the elements.
void buildScenery(const Element& node, Relief& relief, int seed);

} // namespace content::landscape
