#include "content/generators/energy/Glow.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

constexpr float kRoot3 = std::numbers::sqrt3_v<float>;
/// The sphere's share of the picture; the rest is for its glow.
constexpr float kRadius = 0.86f;
constexpr float kCellsPerRadian = 3.6f;

struct Hexagon {
    float x;
    float y;
    float toEdge; ///< 0 on the border, 0.5 in the middle.
};

/// The cell of a honeycomb, one unit across, that holds the point.
Hexagon hexagonAt(float x, float y)
{
    const auto nearestIn = [&](float shift) {
        const float centreX = std::round(x - shift) + shift;
        const float centreY = (std::round(y / kRoot3 - shift) + shift) * kRoot3;
        const float across = std::abs(x - centreX);
        return Hexagon{centreX, centreY, 0.5f - std::max(across, (across + kRoot3 * std::abs(y - centreY)) / 2)};
    };
    const Hexagon even = nearestIn(0);
    const Hexagon odd = nearestIn(0.5f);
    return even.toEdge > odd.toEdge ? even : odd;
}

/// A honeycombed sphere of force, clear in the middle. A ring of lit cells stands `wave` radians from its pole, and
/// `charge` lights them all.
void paintBubble(Image& image, const Element& settings)
{
    settings.allowOnly("name wave charge strength hue edge");
    const std::vector<ColorStop> light = glowRamp(settings);
    const float wave = settings.number("wave");
    const float charge = settings.number("charge", 0);
    const float strength = settings.number("strength", 1);

    paintCentred(image, [&](float u, float v) {
        const float radius = std::max(std::hypot(u, v) / kRadius, 1e-3f);
        float glow = 0.5f * bell(radius - 1, 0.014f) + 0.3f * bell(radius - 1, 0.075f);
        if (radius < 1) {
            const float unwrap = std::asin(radius) / radius / kRadius * kCellsPerRadian;
            const Hexagon cell = hexagonAt(u * unwrap, v * unwrap);
            const float flicker = hashUnit(static_cast<int>(2 * cell.x), static_cast<int>(2 * cell.y), 0);
            const float lit = bell(std::hypot(cell.x, cell.y) / kCellsPerRadian - wave, 0.26f) * (0.5f + flicker);
            const float seam = bell(cell.toEdge, 0.05f);
            const float grazing = std::pow(radius, 5.0f);
            const float sunGlint = bell(std::hypot(u + 0.46f, v + 0.56f), 0.2f) * bell(radius - 0.85f, 0.06f);

            glow += 0.03f + 0.2f * grazing + 0.6f * sunGlint;
            glow += (seam * (0.1f + 0.5f * lit + 0.5f * charge) + 0.13f * lit + 0.16f * charge * (0.4f + flicker))
                    * mix(0.35f, 1.0f, radius);
        }
        return ramp(light, saturate(glow * strength));
    });
}

const GeneratorRegistration kBubble("bubble", paintBubble);

} // namespace

} // namespace content
