#pragma once

#include "content/core/Plan.h"

namespace content {

/// Plans every picture, sheet, font and document that the XML sources below art/ declare.
void planArt(Plan& plan);

} // namespace content
