#include "content/raster/Png.h"

#include "content/core/Error.h"

#include <png.h>

namespace content {

namespace {

constexpr int kChannels = 4;

/// A threshold in [0, 1) that neighbouring pixels spread evenly, with no visible grid.
float ditherThreshold(int x, int y)
{
    const double value = x * 0.7548776662466927 + y * 0.5698402909980532;
    return static_cast<float>(value - std::floor(value));
}

/// A clear pixel takes the hue of its neighbours, so that filtering adds no dark fringe.
Rgba hueAt(const Image& image, int x, int y)
{
    Rgba sum = image(x, y);
    if (sum.a > 0)
        return sum.opaque();
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column)
            sum += image.orZero(column, row);
    }
    return sum.opaque();
}

} // namespace

std::string encodePng(const Image& image)
{
    std::vector<png_byte> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * image.height() * kChannels);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba hue = hueAt(image, x, y);
            for (float channel : {hue.r, hue.g, hue.b, image(x, y).a})
                // Never negative; built pictures depend on this exact rounding.
                pixels.push_back(
                    static_cast<png_byte>(saturate(channel) * 255 + 0.5f)); // NOLINT(bugprone-incorrect-roundings)
        }
    }

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width();
    header.height = image.height();
    header.format = PNG_FORMAT_RGBA;
    // Dithered pixels gain nothing from the slower filters.
    header.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        fail("PNG", "{}", header.message);
    return bytes.substr(0, size);
}

Image decodePng(std::string_view bytes)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, bytes.data(), bytes.size()))
        fail("PNG", "{}", header.message);
    header.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(header));
    if (!png_image_finish_read(&header, nullptr, pixels.data(), 0, nullptr))
        fail("PNG", "{}", header.message);

    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const png_byte* next = pixels.data();
    for (Rgba& pixel : image) {
        pixel = rgb(next[0] << 16 | next[1] << 8 | next[2]) * (next[3] / 255.0f);
        next += kChannels;
    }
    return image;
}

Image dithered(Image image, float strength)
{
    constexpr float kSteps = 15;
    // Short of the full range, so that a channel already on a step stays there.
    constexpr float kSpread = 0.96f;
    image.each([&](int x, int y, Rgba& pixel) {
        const float threshold = 0.5f + (ditherThreshold(x, y) - 0.5f) * kSpread * strength;
        const auto step = [&](float channel) { return std::floor(saturate(channel) * kSteps + threshold) / kSteps; };
        const Rgba hue = pixel.opaque();
        pixel = Rgba{step(hue.r), step(hue.g), step(hue.b), 1} * step(pixel.a);
    });
    return image;
}

} // namespace content
