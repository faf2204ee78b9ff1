#include "game/stage/CloudGround.h"

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "game/stage/CloudLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

/// How far the patch fades out beyond the text, in pixels.
constexpr float kFeather = 64;
/// How far the cloud's billows push its edge in and out.
constexpr float kBillow = 18;
/// The size of the billows and of the lighter and darker wisps inside.
constexpr float kBillowSize = 56;
/// The most by which the corners of the full part are rounded.
constexpr float kCornerRounding = 24;
constexpr float kWispSize = 19;
/// Where the wisps read the noise, far from where the billows read it, so that the two do not follow each other.
constexpr engine::Vec2 kWispShift{311, 173};
/// The patch's alpha at full opacity, under the text.
constexpr float kStrength = 180;
/// How much the wisps lighten the patch here and there.
constexpr float kWispShare = 0.18F;
constexpr int kUnderTheText = -1;

float smoothStep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// A fixed pseudo-random value in 0–1 for each lattice point, the same on every run.
float latticeValue(int x, int y)
{
    auto h = static_cast<std::uint32_t>(x) * 0x8da6b343U ^ static_cast<std::uint32_t>(y) * 0xd8163841U;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffU) / 65535.0F;
}

/// Smooth noise in 0–1 with features about `size` pixels across.
float noise(float x, float y, float size)
{
    const float u = x / size;
    const float v = y / size;
    const auto cx = static_cast<int>(std::floor(u));
    const auto cy = static_cast<int>(std::floor(v));
    const float fx = smoothStep(0, 1, u - static_cast<float>(cx));
    const float fy = smoothStep(0, 1, v - static_cast<float>(cy));
    const float top = std::lerp(latticeValue(cx, cy), latticeValue(cx + 1, cy), fx);
    const float bottom = std::lerp(latticeValue(cx, cy + 1), latticeValue(cx + 1, cy + 1), fx);
    return std::lerp(top, bottom, fy);
}

/// The patch for a text of `size`: full under the text, thinning out over the feather with a billowing edge.
engine::Image groundFor(engine::Size size)
{
    const int margin = static_cast<int>(kFeather + kBillow);
    const int width = std::min(static_cast<int>(size.width) + 2 * margin, engine::Image::kMaxSide);
    const int height = std::min(static_cast<int>(size.height) + 2 * margin, engine::Image::kMaxSide);
    engine::Image picture(width, height, withAlpha(kCloudShadeColor.rgb(), 0));
    // The full part is the text's rectangle with its corners rounded, so that the patch has no corners at all.
    const float rounding = std::min({size.width / 2, size.height / 2, kCornerRounding});
    const float left = static_cast<float>(margin) + rounding;
    const float top = static_cast<float>(margin) + rounding;
    const float right = static_cast<float>(margin) + size.width - rounding;
    const float bottom = static_cast<float>(margin) + size.height - rounding;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto px = static_cast<float>(x) + 0.5F;
            const auto py = static_cast<float>(y) + 0.5F;
            const float dx = std::max({left - px, px - right, 0.0F});
            const float dy = std::max({top - py, py - bottom, 0.0F});
            const float outside = std::hypot(dx, dy) - rounding + kBillow * (2 * noise(px, py, kBillowSize) - 1);
            const float cover = 1 - smoothStep(0, kFeather, outside);
            const float wisps = 1 - kWispShare * noise(px + kWispShift.x, py + kWispShift.y, kWispSize);
            picture.at(x, y).a = static_cast<std::uint8_t>(std::lround(kStrength * cover * wisps));
        }
    }
    return picture;
}

} // namespace

CloudGround* CloudGround::under(engine::Label& text)
{
    auto* ground = engine::create<CloudGround>(text);
    if (ground) {
        ground->setOpacity(0);
        text.addChild(ground, kUnderTheText);
    }
    return ground;
}

bool CloudGround::init(const engine::Label& text)
{
    const engine::Rect place = text.textRect();
    if (place.isEmpty())
        return false;
    engine::Texture* picture = engine::Texture::create(groundFor(place.size()), engine::PixelFormat::Rgba8888);
    if (!picture || !initWithTexture(picture))
        return false;
    setPosition(place.centre());
    return true;
}
