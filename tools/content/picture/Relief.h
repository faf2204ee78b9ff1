#pragma once

#include "content/picture/Canvas.h"
#include "content/raster/Lighting.h"

namespace content {

/// A flat drawing given volume: what a <solid> is before it is lit.
struct Relief {
    Layer albedo;
    /// In samples, cell for cell with the albedo.
    Field height;
    /// The height with the grooves and embossing, which bend the light but not the outline.
    Field surface;
    Material material;
};

/// Raises `albedo` as the attributes of `solid` say. `detail` holds grooves in red and embossing in green.
Relief raise(Layer albedo, const Layer& detail, const Element& solid, float scale);

/// Records a <groove> or an <emboss> of the shape `marks` in `detail`.
void addDetail(Layer& detail, Layer marks, const Element& node);

/// The relief as seen from straight above.
Layer lightFromAbove(const Relief& relief);

} // namespace content
