/*
 * Combines patches of premultiplied pixels that lie on a shared canvas. Layer::draw converts
 * between the positions of the two patches and grows the target where the blend can add pixels
 * outside it, while blended does the arithmetic for one pixel.
 */
#include "content/raster/Layer.h"

namespace content {

namespace {

Rgba blended(Rgba top, Rgba bottom, Blend blend)
{
    switch (blend) {
    case Blend::Over:
        return over(top, bottom);
    case Blend::Under:
        return over(bottom, top);
    case Blend::Atop:
        return top * bottom.a + bottom * (1 - top.a);
    case Blend::Multiply: {
        // Laying the top over white makes its clear parts a factor of 1: black at half alpha
        // halves the colour below.
        const Rgba factor = over(top, rgb(0xffffff));
        return {bottom.r * factor.r, bottom.g * factor.g, bottom.b * factor.b, bottom.a};
    }
    case Blend::Add: {
        Rgba sum = top + bottom;
        sum.a = over(top, bottom).a;
        // Colours add up but alpha does not, two halves making 0.75, so the colours are capped to
        // stay valid when premultiplied.
        return sum.shaded(1);
    }
    case Blend::Erase:
        return bottom * (1 - top.a);
    case Blend::Mask:
        return bottom * top.a;
    }
    return bottom;
}

void growToHold(Layer& layer, const Layer& other)
{
    const int left = std::min(layer.left, other.left);
    const int top = std::min(layer.top, other.top);
    const int width = std::max(layer.left + layer.image.width(), other.left + other.image.width()) - left;
    const int height = std::max(layer.top + layer.image.height(), other.top + other.image.height()) - top;
    // The union contains the layer, so an equal size means an equal origin too.
    if (width != layer.image.width() || height != layer.image.height())
        layer = {layer.image.cropped(left - layer.left, top - layer.top, width, height), left, top};
}

} // namespace

void Layer::draw(const Layer& source, Blend blend)
{
    // Masking visits the layer's own pixels, since those outside the source must be cleared; an
    // empty source clears them all.
    if (blend == Blend::Mask) {
        image.each([&](int x, int y, Rgba& pixel) { pixel = blended(source.at(left + x, top + y), pixel, blend); });
        return;
    }
    if (source.image.empty())
        return;
    if (blend == Blend::Over || blend == Blend::Under || blend == Blend::Add) {
        // Growing an empty layer would stretch it to include its unused origin.
        if (image.empty()) {
            *this = source;
            return;
        }
        growToHold(*this, source);
    }
    for (int y = 0; y < source.image.height(); ++y) {
        for (int x = 0; x < source.image.width(); ++x) {
            const int column = source.left + x - left;
            const int row = source.top + y - top;
            if (source.image(x, y).a > 0 && image.contains(column, row))
                image(column, row) = blended(source.image(x, y), image(column, row), blend);
        }
    }
}

void Layer::pad(int margin)
{
    image = image.cropped(-margin, -margin, image.width() + 2 * margin, image.height() + 2 * margin);
    // Moving the origin back by the margin keeps each pixel at its place on the canvas.
    left -= margin;
    top -= margin;
}

} // namespace content
