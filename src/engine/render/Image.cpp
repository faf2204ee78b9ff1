/*
 * Turns PNG and JPEG bytes into an Image and writes an Image back to either format. Both
 * directions pass through an SDL surface in RGBA32, whose byte order matches Color4, so pixels are
 * copied as raw memory.
 */
#include "engine/render/Image.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kJpegQuality = 90;

/// The codecs set themselves up at their first use otherwise, which two threads must not do at once.
void prepareCodecs()
{
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// The stream reads straight from `bytes`, which must outlive it; the surface has pixels of its
// own. Content that is neither PNG nor JPEG gives null.
Surface decode(const std::string& bytes)
{
    prepareCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return nullptr;
    Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    return surface;
}

Surface copyToSurface(const Image& image)
{
    prepareCodecs();
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 0, SDL_PIXELFORMAT_RGBA32));
    // One copy does for the whole picture, since rows of four-byte pixels need no padding in a new
    // SDL surface.
    if (surface)
        SDL_memcpy(surface->pixels, image.pixels().data(), image.pixels().size() * sizeof(Color4));
    return surface;
}

} // namespace

std::optional<Image> toImage(Surface surface)
{
    // The conversion finishes before reset() frees the old surface. If it fails, the surface
    // becomes null and the next check catches it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The limits are checked before the Image allocates its pixels.
    if (!surface || surface->w < 1 || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide)
        return std::nullopt;
    Image image(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Goes row by row because a surface's pitch may exceed its width in bytes.
    for (int y = 0; y < image.height(); ++y, row += surface->pitch)
        SDL_memcpy(&image.at(0, y), row, image.width() * sizeof(Color4));
    return image;
}

Image::Image(int width, int height, Color4 fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * height, fill)
{
}

std::optional<Image> Image::load(std::string_view name)
{
    const std::optional<std::string> bytes = Files::read(name);
    if (!bytes)
        return std::nullopt;
    // Null from decode() and a size out of range both end as no image, hence one message for
    // either.
    std::optional<Image> image = toImage(decode(*bytes));
    if (!image)
        logError("Malformed picture: {}", name);
    return image;
}

bool Image::savePng(const std::string& path) const
{
    const Surface surface = copyToSurface(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::saveJpeg(const std::string& path) const
{
    const Surface surface = copyToSurface(*this);
    return surface && IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
}

} // namespace engine
