#pragma once

#include "content/raster/Grid.h"

namespace content {

enum class Blend {
    Over,
    Under,
    /// Only where something is already drawn, keeping its alpha.
    Atop,
    Multiply,
    Add,
    Erase,
    /// Keeps what is already drawn only where the new layer covers it.
    Mask,
};

/// A patch of a canvas, no larger than what is drawn on it.
struct Layer {
    Image image;
    int left = 0;
    int top = 0;

    /// Draws `source` on this layer, which grows as needed.
    void draw(const Layer& source, Blend blend = Blend::Over);
    /// Adds an empty margin.
    void pad(int margin);
    /// The pixel at a position on the canvas.
    Rgba at(int x, int y) const { return image.orZero(x - left, y - top); }
};

} // namespace content
