/*
 * Draws a picture as a grid of nine quads, so that resizing the node stretches the middle and
 * leaves the corners alone. `cuts` divides the node and the picture with the same border, and
 * `draw` pairs the resulting cells. The border is measured in the picture's units.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSlices = 3;

/// Where a length is cut. Borders shrink when there is no room for them.
std::array<float, kSlices + 1> cuts(float length, float border)
{
    // A length of 40 with a border of 30 is cut at 0, 20, 20 and 40: the edges meet and the middle
    // has no width.
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

} // namespace

NineSlice* NineSlice::create(std::string_view picture)
{
    Texture* texture = TextureCache::load(picture);
    return texture ? createWithFrame(SpriteFrame::create(texture, texture->bounds())) : nullptr;
}

NineSlice* NineSlice::createWithFrameName(std::string_view name)
{
    return createWithFrame(FrameCache::get(name));
}

bool NineSlice::init(SpriteFrame* frame)
{
    if (!frame)
        return false;
    m_frame.reset(frame);
    const Size size = frame->getRect().size();
    // Rounded down so that the cuts fall between whole pixels: a width of 50 gives borders of 16
    // and a middle of 18.
    m_border = {std::floor(size.width / kSlices), std::floor(size.height / kSlices)};
    setAnchorPoint(kAnchorCentre);
    setContentSize(size);
    return true;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld)
{
    const Rect& picture = m_frame->getRect();
    const auto xs = cuts(getContentSize().width, m_border.width);
    const auto ys = cuts(getContentSize().height, m_border.height);
    const auto us = cuts(picture.width, m_border.width);
    const auto vs = cuts(picture.height, m_border.height);
    Texture* texture = m_frame->getTexture();
    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            const Rect area(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            // Rows count upwards in the node but downwards in the picture. In a picture 60 high
            // with a border of 20, row 0 takes the strip from 40 to 60.
            const Rect source(picture.x + us[column], picture.maxY() - vs[row + 1], us[column + 1] - us[column],
                              vs[row + 1] - vs[row]);
            renderer.drawQuad(makeQuad(toWorld, area, *texture, source, withAlpha(getColor(), getOpacity())), texture);
        }
    }
}

} // namespace engine
