#include "content/raster/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace content {

Rgba ramp(const std::vector<ColorStop>& stops, float position)
{
    const auto next = std::ranges::upper_bound(stops, position, {}, &ColorStop::position);
    if (next == stops.begin())
        return next->color;
    const ColorStop& previous = *std::prev(next);
    if (next == stops.end())
        return previous.color;
    return mix(previous.color, next->color, (position - previous.position) / (next->position - previous.position));
}

std::optional<Rgba> parseColor(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits;
    for (char digit : text.substr(1))
        digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return rgb(value >> 8) * (static_cast<float>(value & 0xff) / 255);
}

std::string formatColor(Rgba color)
{
    const auto byte = [](float channel) { return std::lround(saturate(channel) * 255); };
    const Rgba hue = color.opaque();
    const std::string text = fmt::format("#{:02x}{:02x}{:02x}", byte(hue.r), byte(hue.g), byte(hue.b));
    return byte(color.a) == 255 ? text : fmt::format("{}{:02x}", text, byte(color.a));
}

} // namespace content
