/*
 * Gives flat drawings volume by way of a height field. Groove and emboss shapes gather in a detail
 * layer through addDetail; raise then derives heights from the drawing's alpha and adds that
 * detail to a separate surface, whose normals lightFromAbove uses to shade the drawing.
 */
#include "content/picture/Relief.h"

#include "content/raster/Filters.h"

namespace content {

namespace {

/// The depth, in units, of a groove whose channel in the detail layer is full.
constexpr float kDeepestDetail = 8;
constexpr int kMargin = 4;

Field coverageOf(const Image& albedo)
{
    Field coverage = alphaOf(albedo);
    // A see-through fill still makes a whole shape.
    const float densest = *std::ranges::max_element(coverage);
    for (float& value : coverage)
        value = densest > 0 ? value / densest : 0;
    return coverage;
}

void addBevel(Field& height, const Field& coverage, float width)
{
    const Field distance = blurred(distanceInside(coverage), 0.8f);
    const float run = std::abs(width);
    height.each([&](int x, int y, float& value) {
        // The profile is steepest at the edge and level from `run` inwards: with a width of 2, a
        // distance of 1 gives 0.75 * 2 * 0.75 = 1.125, and the plateau is 1.5. A negative width
        // sinks the shape instead.
        const float rest = 1 - saturate(distance(x, y) / run);
        value += 0.75f * width * (1 - rest * rest);
    });
}

} // namespace

Relief raise(Layer albedo, const Layer& detail, const Element& solid, float scale)
{
    // The empty border gives distanceInside an edge to measure from when the drawing fills its
    // image, and leaves coverageOf a cell to find when the drawing is empty.
    albedo.pad(kMargin);
    const Field coverage = coverageOf(albedo.image);
    Field height(coverage.width(), coverage.height());
    if (const float round = solid.number("round", 0); round != 0) {
        height = blurred(inflated(coverage), 0.8f);
        for (float& value : height)
            value *= round;
    }
    if (const float bevel = solid.number("bevel", solid.has("round") ? 0 : 2); bevel != 0)
        addBevel(height, coverage, bevel * scale);
    if (const float ridge = solid.number("ridge", 0); ridge != 0) {
        const Field distance = distanceInside(coverage);
        height.each([&](int x, int y, float& value) { value += ridge * distance(x, y); });
        height = blurred(std::move(height), 0.6f);
    }

    Field surface = height;
    surface.each([&](int x, int y, float& value) {
        const Rgba marks = detail.at(albedo.left + x, albedo.top + y);
        // A depth of 2 units is stored as 0.25, and at a scale of 4 it comes back as 0.25 * 8 * 4
        // = 8 samples.
        value += (marks.g - marks.r) * kDeepestDetail * scale;
    });
    return {std::move(albedo),
            std::move(height),
            std::move(surface),
            {solid.number("gloss", 0.3f), solid.number("metal", 0)}};
}

void addDetail(Layer& detail, Layer marks, const Element& node)
{
    const float depth = saturate(node.number("depth", 0.5f) / kDeepestDetail);
    // The alpha of 1 matters because Blend::Add caps each colour at its alpha.
    const Rgba channel = node.name == "groove" ? Rgba{depth, 0, 0, 1} : Rgba{0, depth, 0, 1};
    marks.pad(kMargin);
    const Field shape = blurred(alphaOf(marks.image), 0.7f);
    marks.image.each([&](int x, int y, Rgba& pixel) { pixel = channel * shape(x, y); });
    detail.draw(marks, Blend::Add);
}

Layer lightFromAbove(const Relief& relief)
{
    Layer layer = relief.albedo;
    layer.image.each([&](int x, int y, Rgba& pixel) {
        if (pixel.a > 0)
            pixel = lit(pixel, normalAt(relief.surface, x, y), relief.material);
    });
    return layer;
}

} // namespace content
