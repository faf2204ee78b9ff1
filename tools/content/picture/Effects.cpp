/*
 * Alters a painted layer in the ways its node's attributes ask for, from surface noise and colour
 * shifts to outlines, glows and shadows. applyEffects walks one table in order, splits each
 * attribute into words and hands them over as Settings, which reads them as numbers, lengths in
 * samples, colours or noise. An effect edits the layer in place, so a later one works on what the
 * earlier ones left. Colours are premultiplied by alpha, which is why fading a pixel scales all
 * its channels. Effects that need a displaced or softened silhouette get it from shadowOf.
 */
#include "content/picture/Effects.h"

#include "content/core/Error.h"
#include "content/raster/Filters.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

/// The words of one effect's attribute, and the canvas that their lengths refer to.
struct Settings {
    const Element& node;
    const Canvas& canvas;
    std::vector<std::string> words;

    // Words left out at the end take the fallback, so a glow given just a colour still has a
    // radius and a strength.
    float number(std::size_t index, float fallback = 0) const
    {
        return index < words.size() ? node.toNumber(words[index]) : fallback;
    }
    // The fallback is in the node's units as well, and is scaled like a word: 12 at 3 samples a
    // unit gives 36.
    float length(std::size_t index, float fallback = 0) const { return number(index, fallback) * canvas.scale(); }
    // Needs at least one word, which applyEffects checks before it calls an effect.
    Rgba color() const { return node.toColor(words.front()); }
    Noise noise(std::size_t index) const { return {static_cast<int>(number(index))}; }
};

// Room for a blur to fade out, in samples: beyond three sigmas next to nothing is left. A sigma of
// 1.5 gives 4 + 2 = 6.
int marginFor(float sigma)
{
    return static_cast<int>(3 * sigma) + 2;
}

/// Calls `visit(u, v, pixel)` for each drawn pixel, with its position in the node's units divided by `size`,
/// so that a pattern moves and turns with the drawing.
template <typename Function>
void eachInUnits(Layer& layer, const Canvas& canvas, float size, Function visit)
{
    cairo_matrix_t toUnits = canvas.matrix;
    cairo_matrix_invert(&toUnits);
    layer.image.each([&](int x, int y, Rgba& pixel) {
        // Undrawn pixels stay untouched, which also spares them the cost of the noise.
        if (pixel.a <= 0)
            return;
        // Adding the layer's corner gives a position on the canvas, so padding a layer does not
        // shift its pattern.
        double u = layer.left + x;
        double v = layer.top + y;
        cairo_matrix_transform_point(&toUnits, &u, &v);
        visit(static_cast<float>(u) / size, static_cast<float>(v) / size, pixel);
    });
}

// Keeps the pixel's alpha, so paint never spills over the edge of the shape. With alpha 0.5 and
// paint of alpha 0.4, the result has 0.4 * 0.5 + 0.5 * 0.6 = 0.5.
void paintOver(Rgba& pixel, Rgba paint)
{
    pixel = paint * pixel.a + pixel * (1 - paint.a);
}

void warp(Layer& layer, const Settings& settings)
{
    // Both lengths are in samples here, so unlike the patterns of eachInUnits this one keeps to
    // the canvas's axes when the drawing turns.
    const float amount = settings.length(0);
    const float size = settings.length(1, 12);
    const Noise noise = settings.noise(2);
    layer.pad(static_cast<int>(amount) + 2);
    // A copy, because each pixel reads from places that the loop may have overwritten already.
    const Image source = layer.image;
    layer.image.each([&](int x, int y, Rgba& pixel) {
        const float u = static_cast<float>(layer.left + x) / size;
        const float v = static_cast<float>(layer.top + y) / size;
        // The second lookup is moved by (40, 70) so that the shifts in x and y differ; with equal
        // ones everything would slide along one diagonal.
        pixel = source.sample(x + amount * noise.fractal(u, v, 4), y + amount * noise.fractal(u + 40, v + 70, 4));
    });
}

void mottle(Layer& layer, const Settings& settings)
{
    const Rgba color = settings.color();
    // A larger third word lowers the threshold, so more is painted: 0.5 gives 0, and 0.8 gives
    // -0.3. The 0.03 on either side softens the patches' edges.
    const float threshold = 0.5f - settings.number(2, 0.5f);
    const Noise noise = settings.noise(3);
    // The size is a plain number, not a length, since eachInUnits already works in the node's
    // units.
    eachInUnits(layer, settings.canvas, settings.number(1, 16), [&](float u, float v, Rgba& pixel) {
        paintOver(pixel, color * smoothstep(threshold - 0.03f, threshold + 0.03f, noise.fractal(u, v, 3, 0.3f)));
    });
}

void grain(Layer& layer, const Settings& settings)
{
    const float amount = settings.number(0);
    const Noise noise = settings.noise(2);
    eachInUnits(layer, settings.canvas, settings.number(1, 12), [&](float u, float v, Rgba& pixel) {
        // Noise of 0 leaves the pixel as it is; with an amount of 0.1, noise of 0.5 gives a factor
        // of 1.1 and -0.5 gives 0.9.
        pixel = pixel.shaded(1 + 2 * amount * noise.fractal(u, v, 4, 0.75f));
    });
}

/// Soot, and within it torn holes with glowing edges.
void damage(Layer& layer, const Settings& settings)
{
    const float amount = settings.number(0);
    const Noise noise = settings.noise(2);
    eachInUnits(layer, settings.canvas, settings.number(1, 22), [&](float u, float v, Rgba& pixel) {
        // One value drives all three coats, whose ranges follow each other. With amount 1 and
        // noise 0 it is 0.1: soot and glow are full, and the dark hole has just begun. From 0.15
        // the hole covers the glow, which is left as a ring around it.
        const float burn = noise.fractal(u, v, 4, 0.6f) + 0.75f * amount - 0.65f;
        paintOver(pixel, rgb(0x17120f) * (0.8f * smoothstep(-0.32f, 0.02f, burn)));
        paintOver(pixel, rgb(0xff7a1e) * smoothstep(0.03f, 0.1f, burn));
        paintOver(pixel, rgb(0x0c0806) * smoothstep(0.09f, 0.15f, burn));
    });
}

void saturation(Layer& layer, const Settings& settings)
{
    const float amount = settings.number(0);
    for (Rgba& pixel : layer.image) {
        const float grey = pixel.luminance();
        const auto channel = [&](float value) {
            // Amounts above 1 can push a channel out of range, and a premultiplied channel must
            // not exceed alpha. The inner max keeps the upper bound from falling below the lower
            // one, which std::clamp does not allow.
            return std::clamp(mix(grey, value, amount), 0.0f, std::max(pixel.a, 0.0f));
        };
        pixel = {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
    }
}

void brightness(Layer& layer, const Settings& settings)
{
    const float factor = settings.number(0);
    for (Rgba& pixel : layer.image)
        pixel = pixel.shaded(factor);
}

void tint(Layer& layer, const Settings& settings)
{
    const Rgba paint = settings.color() * settings.number(1, 1);
    for (Rgba& pixel : layer.image)
        paintOver(pixel, paint);
}

void blur(Layer& layer, const Settings& settings)
{
    // Padding comes first, or the blur would be cut off at the layer's old border.
    layer.pad(marginFor(settings.length(0)));
    layer.image = blurred(std::move(layer.image), settings.length(0));
}

void inset(Layer& layer, const Settings& settings)
{
    const float size = settings.length(1, 3);
    // The shape is moved right and down, so what it no longer covers lies along the upper and left
    // edges, and those get the colour. A size of 6 samples moves it by 3 and 4.
    const Layer light = shadowOf(layer, rgb(0xffffff), 0.5f * size, 0.7f * size, size);
    const Rgba color = settings.color();
    layer.image.each([&](int x, int y, Rgba& pixel) {
        paintOver(pixel, color * saturate(1 - light.at(layer.left + x, layer.top + y).a));
    });
}

void outline(Layer& layer, const Settings& settings)
{
    const float width = settings.length(1, 1);
    const Rgba color = settings.color();
    layer.pad(static_cast<int>(width) + 2);
    Field outside = alphaOf(layer.image);
    // Turns the shape inside out, so that the distance is measured outwards from its edge. Samples
    // at most half covered count as fully outside.
    for (float& value : outside)
        value = value > 0.5f ? 1 - value : 1;
    const Field distance = distanceInside(outside);
    // The line goes beneath the pixels and fades over one sample: with a width of 2 it is full at
    // distance 2, half at 2.5 and gone at 3.
    layer.image.each(
        [&](int x, int y, Rgba& pixel) { pixel = over(pixel, color * saturate(width + 1 - distance(x, y))); });
}

void glow(Layer& layer, const Settings& settings)
{
    Layer halo = shadowOf(layer, rgb(0xffffff), 0, 0, settings.length(1, 4));
    const Rgba color = settings.color();
    const float strength = settings.number(2, 1.5f);
    // A strength above 1 widens the solid part of the halo: at 1.5, a blurred alpha of 0.5 becomes
    // 0.75, and two thirds or more becomes 1.
    for (Rgba& pixel : halo.image)
        pixel = color * saturate(pixel.a * strength);
    layer.draw(halo, Blend::Under);
}

void shadow(Layer& layer, const Settings& settings)
{
    const Rgba color = rgb(0x000000) * settings.number(3, 0.5f);
    layer.draw(shadowOf(layer, color, settings.length(0), settings.length(1), settings.length(2, 2)), Blend::Under);
}

void opacity(Layer& layer, const Settings& settings)
{
    const float factor = saturate(settings.number(0));
    for (Rgba& pixel : layer.image)
        pixel = pixel * factor;
}

struct Effect {
    std::string_view name;
    void (*apply)(Layer&, const Settings&);
};

// The order matters: an outline follows the blurred shape, a shadow also falls from the outline
// and glow, and opacity fades the lot. An entry here also makes its name an allowed attribute,
// through effectNames.
constexpr Effect kEffects[] = {
    {"warp", warp},
    {"mottle", mottle},
    {"grain", grain},
    {"damage", damage},
    {"saturation", saturation},
    {"brightness", brightness},
    {"tint", tint},
    {"inset", inset},
    {"blur", blur},
    {"outline", outline},
    {"glow", glow},
    {"shadow", shadow},
    {"opacity", opacity},
};

} // namespace

const std::string& effectNames()
{
    static const std::string names = [] {
        // Each name is followed by a space, the last one too; Painter.cpp appends its next list
        // directly after it.
        std::string list;
        for (const Effect& effect : kEffects)
            list.append(effect.name).append(" ");
        return list;
    }();
    return names;
}

void applyEffects(Layer& layer, const Element& node, const Canvas& canvas)
{
    for (const Effect& effect : kEffects) {
        // An empty value, or a lone 0 for an effect with an amount, turns it off: parts can pass effects through.
        const std::string value = node.get(effect.name, "");
        // Just the exact text "0" counts, so "0.0" or "0 12" still runs the effect. For the three
        // exceptions, 0 is a real setting.
        const bool isOff = value == "0" && !isAmong(effect.name, "saturation brightness opacity");
        if (const Settings settings{node, canvas, split(value)};
            !isOff && !settings.words.empty() && !layer.image.empty())
            effect.apply(layer, settings);
    }
}

Layer shadowOf(const Layer& layer, Rgba color, float dx, float dy, float blur)
{
    // The layer itself is not changed. The result is larger by the margin on all sides, and its
    // corner moves back by as much, so the shape stays in place before the offset. The offset is
    // rounded to whole samples: 2.4 moves it by 2.
    const int margin = marginFor(blur);
    const int width = layer.image.width() + 2 * margin;
    const int height = layer.image.height() + 2 * margin;
    const Field shape = blurred(alphaOf(layer.image).cropped(-margin, -margin, width, height), blur);
    return {Image::from(width, height, [&](int x, int y) { return color * saturate(shape(x, y)); }),
            layer.left - margin + static_cast<int>(std::lround(dx)),
            layer.top - margin + static_cast<int>(std::lround(dy))};
}

} // namespace content
