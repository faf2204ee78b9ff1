#pragma once

#include "content/core/Plan.h"
#include "content/markup/Element.h"

namespace content {

/// The step that paints a <picture> or <frame> and gives its PNG bytes, dithered for the game's textures.
Step pictureStep(Element picture);

/// A digest of the code that assembles painted pictures into files.
const std::string& assemblyDigest();

} // namespace content
