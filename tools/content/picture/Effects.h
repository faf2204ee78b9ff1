#pragma once

#include "content/picture/Canvas.h"

namespace content {

/// The attributes that name effects, with spaces between them.
const std::string& effectNames();

/// Applies the effects that the node's attributes ask for, in a fixed order.
void applyEffects(Layer& layer, const Element& node, const Canvas& canvas);

/// The layer's shape in one colour, moved and blurred; the lengths are in samples.
Layer shadowOf(const Layer& layer, Rgba color, float dx, float dy, float blur);

} // namespace content
