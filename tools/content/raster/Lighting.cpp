/*
 * Computes how a height field looks in sunlight. normalAt turns neighbouring heights into a
 * direction, and lit weighs sky, sun, bounced light and highlight by it. sunlightAt follows a ray
 * through the heights to find a share of sun of the kind that lit accepts.
 */
#include "content/raster/Lighting.h"

namespace content {

namespace {

/// The sky is cool and the sun warm; on a level surface they add up to white.
constexpr Vec3 kSkyLight{0.36f, 0.40f, 0.48f};
constexpr Vec3 kSunLight = {1 - kSkyLight.x, 1 - kSkyLight.y, 1 - kSkyLight.z};
constexpr Vec3 kTowardsBounce{0.62f, 0.76f, 0.2f};
constexpr float kBounce = 0.16f;
const Vec3 kHalfway = (kSun + Vec3{0, 0, 1}).normalized();

// Raises `value` to the power 2^times, so 6 gives the 64th power.
float squaredTimes(float value, int times)
{
    for (; times > 0; --times)
        value *= value;
    return value;
}

} // namespace

Vec3 normalAt(const Field& height, int x, int y)
{
    // The neighbours are two cells apart, hence the 2: a rise of 1 per cell to the right gives
    // (-2, 0, 2), which leans 45 degrees to the left.
    return Vec3{height.clamped(x - 1, y) - height.clamped(x + 1, y),
                height.clamped(x, y - 1) - height.clamped(x, y + 1), 2}
        .normalized();
}

Rgba lit(Rgba albedo, Vec3 normal, Material material, float sunlight)
{
    // Dividing by kSun.z makes a level surface 1, while one that faces the sun reaches 1 / 0.64,
    // about 1.56.
    const float facing = std::max(normal.dot(kSun), 0.0f) / kSun.z;
    const float direct = mix(facing, facing * facing, 0.45f * material.metal) * sunlight;
    const float sky = 0.6f + 0.4f * std::max(normal.z, 0.0f);
    const float bounce = kBounce * (1 + 1.5f * material.metal) * squaredTimes(saturate(normal.dot(kTowardsBounce)), 2);
    const Vec3 light = kSkyLight * sky + kSunLight * direct + Vec3{bounce, bounce, bounce};

    const float mirrored = saturate(normal.dot(kHalfway));
    const float highlight =
        material.gloss * sunlight
        * (0.75f * squaredTimes(mirrored, 6) + 0.25f * squaredTimes(mirrored, 4) * (1 - normal.z) * 4);
    // Both colours carry the albedo's alpha, so the sheen fades with a see-through pixel.
    const Rgba sheen = mix(rgb(0xfffaee) * albedo.a, albedo.shaded(1.6f), 0.5f * material.metal) * highlight;
    return Rgba{albedo.r * light.x + sheen.r, albedo.g * light.y + sheen.g, albedo.b * light.z + sheen.b, albedo.a}
        .shaded(1);
}

float sunlightAt(const Field& heights, int x, int y, float z, float reach)
{
    constexpr int kSteps = 12;
    float blocked = 0;
    for (int step = 1; step <= kSteps; ++step) {
        const float distance = reach * static_cast<float>(step) / kSteps;
        const Vec3 ray = kSun * distance;
        const int column = x + static_cast<int>(std::lround(ray.x));
        const int row = y + static_cast<int>(std::lround(ray.y));
        // The penumbra widens with the distance from what casts the shadow.
        if (heights.contains(column, row))
            blocked = std::max(blocked, (heights(column, row) - z - ray.z) / (0.3f * distance + 1));
    }
    return 1 - saturate(blocked);
}

} // namespace content
