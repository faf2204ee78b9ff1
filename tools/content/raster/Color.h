#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace content {

/// A colour with channels from 0 to 1, premultiplied by its alpha: `colour * 0.5f` is half as opaque.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Rgba& operator+=(Rgba o) { return *this = *this + o; }

    /// Brighter or darker, and as opaque.
    Rgba shaded(float k) const { return {std::min(r * k, a), std::min(g * k, a), std::min(b * k, a), a}; }
    /// The same hue at full opacity.
    Rgba opaque() const { return a > 0 ? *this * (1 / a) : Rgba{0, 0, 0, 1}; }
    float luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

constexpr Rgba rgb(unsigned hex)
{
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

inline Rgba over(Rgba top, Rgba bottom)
{
    return top + bottom * (1 - top.a);
}

template <typename T>
T mix(T from, T to, float share)
{
    return from + (to - from) * share;
}

inline float saturate(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// 0 at `from`, 1 at `to` and eased between them; either may be the greater.
inline float smoothstep(float from, float to, float value)
{
    const float t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

struct ColorStop {
    float position;
    Rgba color;
};

/// The colour at `position` among stops in ascending order.
Rgba ramp(const std::vector<ColorStop>& stops, float position);

/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> parseColor(std::string_view text);
/// Colours this long or shorter are in the short notation, one digit a channel ("#rgb" or "#rgba").
inline constexpr std::size_t kLongestShortColor = std::string_view("#rgba").size();
std::string formatColor(Rgba color);

} // namespace content
