/*
 * Packs pictures into the bytes that OpenGL ES takes and uploads them on first use. Building a
 * `TextureData` makes no GL calls. The first `bind` creates the GL texture, hands the bytes over
 * and frees them, and later calls just select it. Size, format and opacity outlast the bytes.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

PixelFormat formatByDefault = PixelFormat::Rgba8888;

/// The nearest of the sixteen levels 0, 17, ... 255.
constexpr unsigned toFourBits(unsigned channel)
{
    constexpr unsigned kLevelStep = 17;
    // Adding half a step rounds to the nearest level: 8 gives 16 / 17 = 0, 9 gives 17 / 17 = 1,
    // and 255 gives 263 / 17 = 15, so the result fits four bits.
    return (channel + kLevelStep / 2) / kLevelStep;
}

std::vector<std::uint8_t> packFourBits(const std::vector<Color4>& pixels)
{
    std::vector<std::uint8_t> bytes(pixels.size() * sizeof(std::uint16_t));
    std::uint8_t* out = bytes.data();
    for (const Color4 pixel : pixels) {
        const auto packed = static_cast<std::uint16_t>(toFourBits(pixel.r) << 12 | toFourBits(pixel.g) << 8
                                                       | toFourBits(pixel.b) << 4 | toFourBits(pixel.a));
        // GL reads each pixel as a native 16-bit value with red in the top four bits, hence the
        // machine's own byte order.
        std::memcpy(out, &packed, sizeof packed);
        out += sizeof packed;
    }
    return bytes;
}

} // namespace

TextureData::TextureData(const Image& image, PixelFormat pixelFormat)
    : width(image.width())
    , height(image.height())
    , format(pixelFormat)
    , opaque(std::ranges::all_of(image.pixels(), [](Color4 pixel) { return pixel.a == kOpaque; }))
{
    if (format == PixelFormat::Rgba4444) {
        bytes = packFourBits(image.pixels());
    } else {
        const auto* first = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
        bytes.assign(first, first + image.pixels().size() * sizeof(Color4));
    }
}

Texture::Texture(TextureData data, std::string name)
    : m_data(std::move(data))
    , m_name(std::move(name))
{
}

Texture::~Texture()
{
    if (m_handle)
        glDeleteTextures(1, &m_handle);
}

Texture* Texture::create(const Image& image, PixelFormat format)
{
    return make<Texture>(TextureData(image, format));
}

PixelFormat Texture::defaultFormat()
{
    return formatByDefault;
}

void Texture::setDefaultFormat(PixelFormat format)
{
    formatByDefault = format;
}

unsigned Texture::bind()
{
    if (m_handle) {
        glBindTexture(GL_TEXTURE_2D, m_handle);
        return m_handle;
    }
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // There are no mipmaps, and the default minifying filter would need them. ES 2 also demands
    // clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without gaps: three pixels of `Rgba4444` take 6 bytes, where the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum type = m_data.format == PixelFormat::Rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
    const std::vector<std::uint8_t> bytes = std::exchange(m_data.bytes, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_data.width, m_data.height, 0, GL_RGBA, type, bytes.data());
    return m_handle;
}

} // namespace engine
