#pragma once

#include "content/markup/Element.h"
#include "content/raster/Grid.h"

namespace content::landscape {

/// Carries out the steps of a <landscape> in their order. Throws Error. docs/landscapes.md describes them.
Image paintLandscape(const Element& landscape);

} // namespace content::landscape
