#pragma once

#include "content/picture/Generator.h"

#include <numbers>

namespace content {

inline constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// 1 at 0, and all but gone at twice `width`.
inline float bell(float distance, float width)
{
    return std::exp(-distance * distance / (width * width));
}

/// Light that thickens from nothing through the settings' `edge` and `hue` colours to white at a strength of 1.
inline std::vector<ColorStop> glowRamp(const Element& settings)
{
    const Rgba edge = settings.color("edge");
    return {{0, {}}, {0.25f, edge * 0.5f}, {0.6f, settings.color("hue") * 0.9f}, {1, rgb(0xffffff)}};
}

/// Calls `shade(u, v)` for every pixel, with u and v from -1 to 1 across the picture, and lays the result over it.
template <typename Shade>
void paintCentred(Image& image, Shade shade)
{
    image.each([&](int x, int y, Rgba& pixel) {
        const float u = (2 * static_cast<float>(x) + 1) / static_cast<float>(image.width()) - 1;
        const float v = (2 * static_cast<float>(y) + 1) / static_cast<float>(image.height()) - 1;
        pixel = over(shade(u, v), pixel);
    });
}

} // namespace content
