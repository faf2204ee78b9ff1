#pragma once

#include "content/raster/Grid.h"

/// A landscape is a strip whose bottom edge joins its top edge, so that it can scroll for ever.
namespace content::landscape {

inline int wrapped(int value, int period)
{
    return value >= 0 && value < period ? value : (value % period + period) % period;
}

/// Any point has a cell: x is held to the strip's sides and y goes round.
template <typename Strip>
auto& around(Strip& strip, int x, int y)
{
    return strip(std::clamp(x, 0, strip.width() - 1), wrapped(y, strip.height()));
}

inline float slopeX(const Field& heights, int x, int y)
{
    return (around(heights, x + 1, y) - around(heights, x - 1, y)) / 2;
}

inline float slopeY(const Field& heights, int x, int y)
{
    return (around(heights, x, y + 1) - around(heights, x, y - 1)) / 2;
}

Field blurredAround(const Field& field, float sigma);

/// The heights after rain has cut gullies into them; `rain` is the number of drops for each pixel.
Field eroded(Field heights, float rain);

} // namespace content::landscape
