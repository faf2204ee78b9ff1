#include "content/picture/Generator.h"
#include "content/raster/Filters.h"
#include "content/raster/Lighting.h"
#include "content/raster/Noise.h"

namespace content {

namespace {

constexpr int kBanksDown = 3;

/// Banks of cloud with heaped tops; about 0 to 1. It repeats down the picture.
float thicknessAt(float x, float y, int seed)
{
    const Noise banks{seed, 0, kBanksDown};
    const Noise swirl{seed + 1, 0, 3 * kBanksDown};
    const float u = x + 0.08f * swirl.fractal(3 * x, 3 * y, 5, 0.6f);
    const float v = y + 0.08f * swirl.fractal(3 * x + 17, 3 * y, 5, 0.6f);

    float heaps = 0;
    float strength = 0.42f;
    for (int scale = 2; scale <= 32; scale *= 2, strength *= 0.48f) {
        const Noise cells{seed + scale, 0, scale * kBanksDown};
        const float distance = cells.cells(u * static_cast<float>(scale), v * static_cast<float>(scale)).nearest;
        heaps += strength * (0.25f - distance * distance);
    }
    return 0.5f + 0.6f * banks.fractal(u, v, 3) + heaps;
}

/// A layer of cloud seen from above, from the colour `thin` to `thick`, with `shadow` on the side away from the sun.
void paintCloudDeck(Image& image, const Element& settings)
{
    settings.allowOnly("name seed thin thick shadow");
    const int seed = settings.integer("seed", 0);
    const Rgba thin = settings.color("thin");
    const Rgba thick = settings.color("thick");
    const Rgba shadow = settings.color("shadow");
    const float unit = static_cast<float>(image.height()) / kBanksDown;

    // A margin to the left, where the sun comes from.
    constexpr int kMargin = 24;
    const Field thickness = Field::from(image.width() + kMargin, image.height(), [&](int x, int y) {
        return thicknessAt(static_cast<float>(x) / unit, static_cast<float>(y) / unit, seed);
    });
    image.each([&](int x, int y, Rgba& pixel) {
        const float here = thickness(x + kMargin, y);
        float shaded = 0;
        for (const float distance : {5.0f, 9.0f, 16.0f, 26.0f, 44.0f}) {
            const int column = x + kMargin + static_cast<int>(kSun.x * distance);
            const float sunward = thickness.wrapped(column, y + static_cast<int>(kSun.y * distance));
            shaded += (sunward - here) / std::sqrt(distance);
        }
        const float body = smoothstep(0.36f, 0.78f, here);
        const Rgba sunlit = mix(thin, thick, body);
        pixel = mix(sunlit, shadow.opaque() * sunlit.a, smoothstep(-0.09f, 0.16f, shaded) * mix(0.35f, 1.0f, body));
    });
}

const GeneratorRegistration kCloudDeck("cloud-deck", paintCloudDeck);

} // namespace

} // namespace content
