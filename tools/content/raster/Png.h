#pragma once

#include "content/raster/Grid.h"

namespace content {

/// A picture of eight bits a channel, with straight alpha.
std::string encodePng(const Image& image);

/// Throws Error when the bytes are not a picture.
Image decodePng(std::string_view bytes);

/// Reduces the picture to the four bits a channel at which the game shows it. `strength` is 1 to hide the
/// steps fully in fine noise, and 0 to round plainly.
Image dithered(Image image, float strength);

} // namespace content
