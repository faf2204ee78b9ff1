/*
 * Finds colours along a gradient and converts them to and from hexadecimal text, where the hue is
 * written without the premultiplied alpha.
 */
#include "content/raster/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace content {

Rgba ramp(const std::vector<ColorStop>& stops, float position)
{
    // Needs at least one stop. The search finds the first stop beyond `position`, so stops that
    // share a position make a hard step and the division below is never by zero.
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
    constexpr std::size_t kOpaqueDigits = std::string_view("rrggbb").size();
    constexpr std::size_t kAllDigits = std::string_view("rrggbbaa").size();
    constexpr int kHexadecimal = 16;
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits;
    // The short notation doubles each digit, so "#f80" becomes "ff8800".
    for (char digit : text.substr(1))
        digits.append(text.size() <= kLongestShortColor ? 2 : 1, digit);
    if (digits.size() == kOpaqueDigits)
        digits += "ff";
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != kAllDigits || std::from_chars(digits.data(), end, value, kHexadecimal).ptr != end)
        return std::nullopt;
    // The shift drops the alpha byte, which then scales the colour: "#ff000080" gives a red and an
    // alpha of 128 / 255.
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
