#pragma once

#include "content/core/Plan.h"

namespace content {

/// Plans the maps' pictures and sheets, from the sources in content/maps.
void planLandscapes(Plan& plan);

} // namespace content
