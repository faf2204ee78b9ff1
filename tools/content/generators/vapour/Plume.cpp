#include "content/picture/Generator.h"
#include "content/raster/Lighting.h"
#include "content/raster/Noise.h"

#include <numbers>

namespace content {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// How far a puff's lobes can stand out of its radius.
constexpr float kLobeReach = 1.35f;

const std::vector<ColorStop> kFlame = {
    {0.00f, rgb(0x3a1408)}, {0.22f, rgb(0x9c2306)}, {0.42f, rgb(0xe8540a)},
    {0.62f, rgb(0xff9a1a)}, {0.82f, rgb(0xffd84e)}, {1.05f, rgb(0xfffbe0)},
};

/// One billow of a plume at one moment.
struct Puff {
    Noise noise;
    float x = 0;
    float y = 0;
    float radius = 0;
    float height = 0; ///< Higher puffs cover lower ones.
    float turn = 0;
    float age = 0;  ///< 0 to 1.
    float heat = 0; ///< 1 is white-hot, 0 is smoke.
};

/// Every puff's fate follows from its number and the seed, so the frames of an animation can be painted apart.
std::vector<Puff> puffsOf(const Element& settings)
{
    const int seed = settings.integer("seed", 0);
    const int count = settings.integer("puffs");
    const float time = settings.number("time");
    const float reach = settings.number("reach");
    const float size = settings.number("size");
    const float burn = settings.number("burn", 0);
    const float hollow = settings.number("hollow", 0);
    const float stagger = settings.number("stagger", 0);
    const float burst = settings.number("burst", 6);
    const std::vector<float> source = settings.numbers("source", 2);
    const std::vector<float> drift = settings.has("drift") ? settings.numbers("drift", 2) : std::vector<float>(2);
    const float life = settings.number("life", 1 - stagger);

    std::vector<Puff> puffs;
    for (int i = 0; i < count; ++i) {
        const auto draw = [&](int n) { return hashUnit(i, n, seed); };
        const float birth = stagger * static_cast<float>(i) / static_cast<float>(count);
        const float age = (time - birth) / (life * mix(0.88f, 1.05f, draw(0)));
        if (age <= 0 || age >= 1)
            continue;
        // The golden angle spreads the puffs evenly, however few there are.
        const float bearing = kTurn * (0.382f * static_cast<float>(i) + 0.1f * draw(1));
        const float outness = mix(hollow, 1.0f, std::pow(draw(2), 0.6f));
        // No blast is round: it bulges in some directions.
        const float bulge = 0.85f + 0.4f * Noise{seed}.at(1.1f * std::cos(bearing) + 0.5f, 1.1f * std::sin(bearing));
        const float spread = 0.82f * (1 - std::exp(-burst * age)) + 0.18f * age;
        const float carried = age * mix(0.7f, 1.0f, draw(3));
        const float burning = burn * mix(1.35f, 0.6f, outness) * mix(0.8f, 1.2f, draw(4));
        puffs.push_back({
            .noise = {seed * 1000 + i},
            .x = source[0] + std::cos(bearing) * reach * bulge * outness * spread + drift[0] * carried,
            .y = source[1] + std::sin(bearing) * reach * bulge * outness * spread + drift[1] * carried,
            .radius = size * mix(1.2f, 0.65f, outness) * mix(0.75f, 1.2f, draw(5)) * mix(0.25f, 1.0f, spread),
            .height = 0.35f * draw(6) - outness + 3 * birth,
            .turn = kTurn * draw(7) + age * mix(-1.2f, 1.2f, draw(8)),
            .age = age,
            .heat = burning > 0 ? 1.1f * (1 - std::pow(age / burning, 1.3f)) : -1,
        });
    }
    std::ranges::stable_sort(puffs, {}, &Puff::height);
    return puffs;
}

/// The puff's colour at (u, v), measured in radii from its centre.
Rgba shade(const Puff& puff, float u, float v, Rgba smoke, float relief)
{
    const float cosine = std::cos(puff.turn);
    const float sine = std::sin(puff.turn);
    const auto lobesAt = [&](float x, float y) {
        const float along = (x * cosine - y * sine) * 1.25f + puff.age * 0.9f;
        const float across = (x * sine + y * cosine) * 1.25f;
        return puff.noise.billow(along, across, 4, 0.55f) - 0.3f;
    };
    const float lobes = lobesAt(u, v);
    const float depth = 1 - std::hypot(u, v) + 0.9f * lobes;

    // An old puff is eaten away from its edge and its creases.
    const float wear = std::pow(puff.age, 3.0f);
    const float cover = smoothstep(0.2f * wear, 0.25f + 1.3f * wear, depth) * (1 - wear * wear);
    if (cover <= 0)
        return {};

    constexpr float kSunStep = 0.14f;
    const float slope = lobes - lobesAt(u + kSun.x * kSunStep, v + kSun.y * kSunStep);
    const float light = 0.9f + 0.5f * (u * kSun.x + v * kSun.y) + 1.5f * slope + 0.5f * lobes;
    const Rgba soot = smoke.shaded(mix(1.0f, std::clamp(light, 0.35f, 1.7f), relief));

    const float temperature = puff.heat + 0.42f * (std::min(depth, 0.9f) - 0.55f) + 0.45f * lobes + 0.3f * slope;
    return mix(soot, ramp(kFlame, temperature), smoothstep(-0.02f, 0.25f, temperature)) * cover;
}

/// Fire that billows out and turns to smoke, or, without `burn`, plain smoke or spray. See docs/content.md.
void paintPlume(Image& image, const Element& settings)
{
    settings.allowOnly("name seed puffs time source reach size burn smoke relief hollow stagger life burst drift");
    const Rgba smoke = settings.color("smoke");
    const float relief = settings.number("relief", 1);
    for (const Puff& puff : puffsOf(settings)) {
        const float extent = puff.radius * kLobeReach;
        for (int y = static_cast<int>(puff.y - extent); y <= static_cast<int>(puff.y + extent); ++y) {
            for (int x = static_cast<int>(puff.x - extent); x <= static_cast<int>(puff.x + extent); ++x) {
                const float u = (static_cast<float>(x) + 0.5f - puff.x) / puff.radius;
                const float v = (static_cast<float>(y) + 0.5f - puff.y) / puff.radius;
                const float rim = smoothstep(kLobeReach, kLobeReach - 0.2f, std::hypot(u, v));
                if (rim > 0 && image.contains(x, y))
                    image(x, y) = over(shade(puff, u, v, smoke, relief) * rim, image(x, y));
            }
        }
    }
}

const GeneratorRegistration kPlume("plume", paintPlume);

} // namespace

} // namespace content
