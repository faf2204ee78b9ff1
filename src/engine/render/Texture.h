#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

enum class PixelFormat { Rgba8888, Rgba4444 };

/// A picture in the form in which the GPU takes it. Any thread may prepare one.
struct TextureData {
    TextureData() = default;
    TextureData(const Image& image, PixelFormat pixelFormat);

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8888;
    bool opaque = false;
    std::vector<std::uint8_t> bytes;
};

/// A picture to draw from. It goes to the GPU when it is first drawn, so nothing but drawing needs a GL context.
class Texture : public Object {
public:
    explicit Texture(TextureData data, std::string name = {});
    Texture(const Texture&) = delete;
    ~Texture() override;

    static Texture* create(const Image& image) { return create(image, defaultFormat()); }
    static Texture* create(const Image& image, PixelFormat format);

    static PixelFormat defaultFormat();
    static void setDefaultFormat(PixelFormat format);

    Size size() const { return {m_data.width, m_data.height}; }
    Rect bounds() const { return {Vec2(), size()}; }
    PixelFormat format() const { return m_data.format; }
    bool isOpaque() const { return m_data.opaque; }
    /// The resource it was loaded from, if any.
    const std::string& name() const { return m_name; }

    /// Makes it the current GL texture and returns its GL name.
    unsigned bind();

private:
    TextureData m_data;
    std::string m_name;
    unsigned m_handle = 0;
};

} // namespace engine
