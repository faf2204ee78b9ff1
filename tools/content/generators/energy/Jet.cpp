#include "content/generators/energy/Glow.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

/// A motor's flame, `length` pixels down from the `nozzle` row in the middle of the picture: steady and beaded with
/// shock diamonds at first, then ragged. Each `seed` is another moment.
void paintJet(Image& image, const Element& settings)
{
    settings.allowOnly("name nozzle length width seed hue edge");
    const std::vector<ColorStop> light = glowRamp(settings);
    const float nozzle = settings.number("nozzle");
    const float length = settings.number("length");
    const float width = settings.number("width");
    const Noise gusts{settings.integer("seed", 0)};

    image.each([&](int x, int y, Rgba& pixel) {
        const float across = (static_cast<float>(x) + 0.5f - static_cast<float>(image.width()) / 2) / width;
        const float down = (static_cast<float>(y) + 0.5f - nozzle) / width;
        const float along = down * width / length;
        if (along < 0 || along > 1)
            return;

        const float girth = mix(0.6f, 1.1f, smoothstep(0, 0.22f, along)) * std::sqrt(1.05f - along);
        const float drift = 0.55f * along * gusts.at(7.5f, down * 0.45f);
        const float tongues = 1 + 1.1f * along * gusts.fractal(across * 1.3f, down * 0.4f, 3);
        const float flame = bell(across + drift, girth) * std::pow(1 - along, 0.75f) * tongues;
        const float diamonds = bell(across, 0.35f) * std::pow(std::cos(down * 1.9f), 4.0f) * (1 - along);
        pixel = over(ramp(light, saturate(1.08f * flame + 0.3f * diamonds)), pixel);
    });
}

const GeneratorRegistration kJet("jet", paintJet);

} // namespace

} // namespace content
