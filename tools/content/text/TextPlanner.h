#pragma once

#include "content/core/Plan.h"

namespace content {

/// Copies the font, and the tables, layouts and texts that the game reads as they are written, after checking
/// that they parse and that the font has their characters.
void planTexts(Plan& plan);

} // namespace content
