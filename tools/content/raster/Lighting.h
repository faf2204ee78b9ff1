#pragma once

#include "content/raster/Grid.h"

namespace content {

/// x to the right, y downwards and z towards the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 normalized() const { return *this * (1 / std::sqrt(dot(*this))); }
};

/// Towards the one sun of all the game's art, in the upper left.
constexpr Vec3 kSun{-0.48f, -0.6f, 0.64f};

struct Material {
    /// The strength of the highlight.
    float gloss = 0.3f;
    /// 1 for bare metal, which has stronger contrast and a highlight of its own colour.
    float metal = 0;
};

/// The normal of a surface whose heights are in pixels.
Vec3 normalAt(const Field& height, int x, int y);

/// A surface's colour under the sun, of which the share `sunlight` reaches it. A level surface keeps its colour.
Rgba lit(Rgba albedo, Vec3 normal, Material material, float sunlight = 1);

/// The share of the sun that reaches a point at the height `z` past the `heights` within `reach` pixels.
float sunlightAt(const Field& heights, int x, int y, float z, float reach);

} // namespace content
