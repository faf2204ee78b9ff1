#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, an array, or text. Numbers are text too, and true and
/// false are "1" and "0". Asking for what is not there gives an empty value, so lookups can be chained.
class PropertyList {
public:
    /// Reads a resource. A missing or malformed one logs an error that names it.
    static std::optional<PropertyList> load(std::string_view name);
    static std::optional<PropertyList> parse(std::string_view xml);

    bool has(std::string_view key) const;
    const PropertyList& operator[](std::string_view key) const;
    /// The entries of a dictionary or an array, in the order of the file.
    const std::vector<PropertyList>& items() const { return m_items; }
    /// The key under which its dictionary holds this value.
    const std::string& key() const { return m_key; }

    const std::string& text() const { return m_text; }
    float toFloat(float fallback = 0) const;
    int toInt(int fallback = 0) const;
    /// From "{x,y}".
    std::optional<Vec2> toPoint() const;
    /// From "{{x,y},{width,height}}".
    std::optional<Rect> toRect() const;
    /// From "a,b,c,d".
    std::optional<std::array<float, 4>> toFourNumbers() const;

private:
    friend class PropertyListReader;

    std::string m_key;
    std::string m_text;
    std::vector<PropertyList> m_items;
};

} // namespace engine
