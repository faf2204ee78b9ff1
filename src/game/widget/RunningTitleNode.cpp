/*
 * Scrolls a title picture through a clipped band by running an endless action on each of two
 * sprites.
 */
#include "game/widget/RunningTitleNode.h"

#include "engine/action/Actions.h"
#include "game/data/DesignSize.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr Rect kBand{94, 0, 455, 1960};
constexpr float kTitleY = 802;
constexpr int kSecondsPerHundred = 4;

} // namespace

void RunningTitleNode::addSP(std::string_view picture, int width)
{
    // A width of 550 gives 5 and so a loop of 20 s.
    const int wholeHundreds = width / 100; // whole hundreds of pixels: a part of one adds no time
    const auto loop = static_cast<float>(kSecondsPerHundred * wholeHundreds);
    const Vec2 right(static_cast<float>(width) + kDesignWidth, kTitleY);
    // This is the midpoint between `right` and `left`, so both halves of the second copy's loop
    // cover the same distance and the two copies keep one speed.
    const Vec2 middle(kScreenCentre.x, kTitleY);
    const Vec2 left(-width, kTitleY);

    addAt(*this, spriteOf(picture), right)->runAction(repeatForever(sequence(moveTo(loop, left), place(right))));
    addAt(*this, spriteOf(picture), middle)
        ->runAction(repeatForever(sequence(moveTo(loop / 2, left), place(right), moveTo(loop / 2, middle))));
}

void RunningTitleNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    renderer.pushClip(kBand);
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}
