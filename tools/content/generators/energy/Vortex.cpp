#include "content/generators/energy/Glow.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

constexpr int kArms = 4;
constexpr int kStreaksPerArm = 3;
/// Turns of an arm for each e-fold of the radius.
constexpr float kWinding = 0.5f;

/// A black hole: a dark `core` (a share of the radius) in a ring of light, and arms of gas that wind into it.
/// It turns by one arm as `phase` goes from 0 to 1.
void paintVortex(Image& image, const Element& settings)
{
    settings.allowOnly("name phase core hue edge seed");
    const std::vector<ColorStop> light = glowRamp(settings);
    const float core = settings.number("core");
    const float phase = settings.number("phase");
    const Noise gas{settings.integer("seed", 0), kStreaksPerArm, 0};

    paintCentred(image, [&](float u, float v) {
        const float radius = std::max(std::hypot(u, v), 1e-3f);
        const float arm = (std::atan2(v, u) / kFullTurn - kWinding * std::log(radius)) * kArms + phase;
        const float inArm = arm - std::floor(arm);
        const float streaks = gas.fractal(inArm * kStreaksPerArm, radius * 3.5f, 5, 0.68f);
        const float body = 0.5f + 0.5f * std::cos(kFullTurn * inArm);

        const float nearness = std::pow(saturate((1 - radius) / (1 - core)), 1.25f);
        const float disc = nearness * (0.3f + 0.5f * body + 0.6f * streaks) + 0.35f * std::pow(nearness, 6.0f);
        const float horizon = bell(radius - core - 0.012f, 0.016f);
        const Rgba dusk = rgb(0x020616) * (0.85f * smoothstep(1, core, radius));
        const Rgba lit = over(ramp(light, saturate(disc + horizon)), dusk);
        const Rgba pit = mix(rgb(0x000002), ramp(light, 0.3f).opaque(), 0.55f * bell(radius - core, 0.045f));
        return mix(lit, pit, smoothstep(core + 0.006f, core - 0.006f, radius));
    });
}

const GeneratorRegistration kVortex("vortex", paintVortex);

} // namespace

} // namespace content
