/*
 * Keeps the layers of a piece of land and lights its colours. The ground, surface and built layers
 * live among the named fields, so formulas and the members share the same data. setGround derives
 * the slopes from the heights; light then takes shadows and hollows from the surface and direct
 * sun from the slopes, and multiplies the result into the colours. Each call of light multiplies
 * again, so it belongs after the painting.
 */
#include "content/landscape/Relief.h"

#include <cmath>
#include <numbers>

namespace content::landscape {

namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
constexpr float kShadowOverNothing = 0.5f;

/// 1 in full shadow. Rays run along the pixels' diagonal, so each row follows from the one above.
Field castShadows(const Field& surface, float sunSlope)
{
    // The pass starts this many rows above the picture, so that shadows from its bottom edge reach
    // the top. Rows written early are overwritten when the pass comes to them again.
    constexpr int kLongestShadow = 400;
    constexpr float kPenumbra = 2;
    constexpr float kShadowBlur = 0.7f;

    Field shadows(surface.width(), surface.height());
    std::vector<float> ceiling(surface.width(), -1e6f);
    for (int y = -kLongestShadow; y < surface.height(); ++y) {
        // From right to left, because ceiling[x - 1] must still hold the row above.
        for (int x = surface.width() - 1; x >= 0; --x) {
            const float height = around(surface, x, y);
            // With a sunSlope of 1, a wall 10 high sends a ray that has sunk to 2.9 after five
            // pixels, still full shadow, and to 0.1 after seven, hardly any. The left column has
            // nothing to its upper left and stays lit.
            const float ray = x > 0 ? ceiling[x - 1] - sunSlope * kDiagonal : height;
            around(shadows, x, y) = smoothstep(0, kPenumbra, ray - height);
            ceiling[x] = std::max(ray, height);
        }
    }
    return blurredAround(shadows, kShadowBlur);
}

/// The sunlight on a slope, 1 on level ground.
float sunlight(Relief::Slope slope, float sunSlope)
{
    // Reaches 0 where the land falls away from the sun as steeply as the rays do.
    const float facing = 1 + (slope.x + slope.y) / (kDiagonal * sunSlope);
    return std::max(0.0f, facing) / std::sqrt(1 + slope.x * slope.x + slope.y * slope.y);
}

/// An overlit colour pales, where clipping each channel alone would change its hue.
Rgba withoutGlare(Rgba colour)
{
    const float peak = std::max({colour.r, colour.g, colour.b});
    if (peak <= colour.a)
        return colour;
    // An opaque (2, 1, 0) has an excess of 0.5: it is scaled to (1, 0.5, 0), then mixed half with
    // white to (1, 0.75, 0.5). Alpha stays the same.
    const float excess = 1 - colour.a / peak;
    return mix(Rgba{colour.r, colour.g, colour.b, peak} * (1 - excess), rgb(0xffffff) * colour.a, excess);
}

} // namespace

// `fields` must be declared before the references, which are bound to what it stores.
Relief::Relief(int width, int height, int patternPeriod)
    : fields(coordinates(width, height))
    , period(static_cast<float>(patternPeriod))
    , ground(fields.set("ground", Field(width, height)))
    , surface(fields.set("surface", Field(width, height)))
    , built(fields.set("built", Field(width, height)))
    , slopes(width, height)
    , colours(width, height)
{
}

void Relief::setGround(const Field& heights)
{
    ground = heights;
    surface = heights;
    slopes.each([&](int x, int y, Slope& slope) { slope = {slopeX(heights, x, y), slopeY(heights, x, y)}; });
}

void Relief::light(const Lighting& lighting)
{
    constexpr float kHollowRadius = 3;
    constexpr float kDeepestHollow = 5;
    constexpr float kHighlight = 0.45f;

    const Field shadows = castShadows(surface, lighting.sunSlope);
    const Field surroundings = blurredAround(surface, kHollowRadius);
    colours.each([&](int x, int y, Rgba& colour) {
        // A pixel 5 or more below its surroundings darkens by all of `hollows`; one that stands
        // above them does not darken.
        const float openness = 1 - lighting.hollows * saturate((surroundings(x, y) - surface(x, y)) / kDeepestHollow);
        const float direct = sunlight(slopes(x, y), lighting.sunSlope) * (1 - shadows(x, y));
        const Rgba shine = mix(lighting.sky, rgb(0xffffff), std::min(direct, 1.0f))
                           * (openness + kHighlight * std::max(direct - 1, 0.0f));
        colour = withoutGlare({colour.r * shine.r, colour.g * shine.g, colour.b * shine.b, colour.a});
        // Raising alpha alone adds black, as the colours are premultiplied: full shadow on a clear
        // pixel gives black at half opacity, while opaque pixels keep their alpha.
        colour.a = mix(colour.a, 1.0f, shadows(x, y) * kShadowOverNothing);
    });
}

} // namespace content::landscape
