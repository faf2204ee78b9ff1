/*
 * Draws the filled part of a picture as a fan of triangles around its centre. The percentage
 * limits how far the fan reaches, and each corner takes its texture position from its place in the
 * picture. Drawing needs the frame that a successful init stores.
 */
#include "engine/scene/RadialProgress.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFull = 100;
/// An eighth of a turn meets one edge only, so it is one triangle.
constexpr int kWedges = 8;

/// Where a clock hand at `turn` (0 to 1) leaves the unit square.
Vec2 edgeAt(float turn)
{
    // Sine for x and cosine for y start the hand at the top and turn it clockwise.
    const Vec2 hand(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // Scaling by the larger part stretches the hand to the edge: an eighth of a turn reaches the
    // top right corner.
    return kAnchorCentre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

bool RadialProgress::init(SpriteFrame* frame)
{
    if (!frame)
        return false;
    m_frame.reset(frame);
    setAnchorPoint(kAnchorCentre);
    setContentSize(frame->getRect().size());
    return true;
}

void RadialProgress::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0F, kFull);
}

void RadialProgress::draw(Renderer& renderer, const Transform& toWorld)
{
    const Rect& picture = m_frame->getRect();
    const Size textureSize = m_frame->getTexture()->size();
    const auto vertexAt = [&](Vec2 unit) {
        const Vec2 local(unit.x * picture.width, unit.y * picture.height);
        const Vec2 texel((picture.x + local.x) / textureSize.width, (picture.maxY() - local.y) / textureSize.height);
        return Vertex{toWorld.apply(local), texel, withAlpha(getColor(), getOpacity())};
    };
    const float filled = m_percentage / kFull;
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const float from = static_cast<float>(wedge) / kWedges;
        if (from >= filled)
            break;
        // At 30 percent the third wedge starts at 0.25 and is cut off at 0.3. The tip is passed
        // twice to fold the quad into a triangle.
        const Vertex tip = vertexAt(edgeAt(std::min(from + 1.0F / kWedges, filled)));
        renderer.drawQuad({vertexAt(kAnchorCentre), vertexAt(edgeAt(from)), tip, tip}, m_frame->getTexture());
    }
}

} // namespace engine
