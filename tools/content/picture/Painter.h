#pragma once

#include "content/markup/Element.h"
#include "content/raster/Grid.h"

namespace content {

/// The largest side of a texture.
constexpr int kLargestTexture = 2048;

/// Paints an expanded <picture> or <frame>, at full depth. Throws Error.
Image paint(const Element& picture);

} // namespace content
