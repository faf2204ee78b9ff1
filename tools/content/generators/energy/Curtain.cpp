/*
 * Paints one frame of a glowing front as a sum of four lights, shaped by the distance behind a
 * parabola, faded towards the sides and the bottom, and coloured by a ramp.
 */
#include "content/generators/energy/Glow.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

constexpr float kPixelsPerRay = 9;

/// A bowed wall of light with a hard front, from which rays stream back. They flow outwards, and repeat as `phase`
/// goes from 0 to 1.
void paintCurtain(Image& image, const Element& settings)
{
    settings.allowOnly("name phase strength hue edge");
    const std::vector<ColorStop> light = glowRamp(settings);
    const float phase = settings.number("phase");
    const float strength = settings.number("strength", 1);
    const float rayCount = static_cast<float>(image.width()) / 2 / kPixelsPerRay;
    const Noise shimmer{3, 0, 2};

    paintCentred(image, [&](float u, float v) {
        // Zero on the front, which lies at v = -0.5 in the middle and at v = 0.35 at the sides.
        const float behind = v + 0.5f - 0.85f * u * u;
        const float taper = std::sqrt(saturate(1 - std::pow(std::abs(u), 4.0f))) * smoothstep(1, 0.9f, std::abs(u));
        const float rays = 0.5f + 0.7f * shimmer.fractal(u * rayCount * (1 + 0.12f * behind), 2 * phase, 3);
        // Crests lie where 2|u| - phase is whole: one moves from |u| = 0 to 0.5 as the phase goes
        // from 0 to 1, and ends where the next one began.
        const float pulse = std::pow(0.5f + 0.5f * std::cos(kFullTurn * (2 * std::abs(u) - phase)), 3.0f);

        // The 0.01 keeps the width above zero at the sides, where taper is 0 and bell() would
        // divide by it.
        const float front = bell(behind, 0.05f * taper + 0.01f) * (0.6f + 0.25f * pulse);
        const float haze = bell(behind, 0.2f) * (0.3f + 0.1f * pulse);
        const float wake = behind > 0 ? rays * std::exp(-behind / (0.2f + 0.45f * rays)) * 0.62f : 0;
        const float echo = 0.28f * bell(behind - 0.3f, 0.03f) * bell(u, 0.6f);
        return ramp(light, saturate((front + haze + wake + echo) * taper * strength * smoothstep(1, 0.6f, v)));
    });
}

const GeneratorRegistration kCurtain("curtain", paintCurtain);

} // namespace

} // namespace content
