#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: straight-alpha RGBA, top row first.
class Image {
public:
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    /// Decodes PNG or JPEG by content, whatever the name says. A missing or malformed resource logs an error that
    /// names it. Any thread may load.
    static std::optional<Image> load(std::string_view name);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color4& at(int x, int y) { return m_pixels[index(x, y)]; }
    const Color4& at(int x, int y) const { return m_pixels[index(x, y)]; }
    std::vector<Color4>& pixels() { return m_pixels; }
    const std::vector<Color4>& pixels() const { return m_pixels; }

    /// False when the file could not be written.
    bool savePng(const std::string& path) const;
    bool saveJpeg(const std::string& path) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

} // namespace engine
