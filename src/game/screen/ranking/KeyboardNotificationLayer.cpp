/*
 * Reports whether a tap hit the tracked node and lifts the layer's children when the keyboard
 * would cover that node.
 */
#include "game/screen/ranking/KeyboardNotificationLayer.h"

#include <cstdlib>

namespace {

// Inclusive on each axis; fractions are dropped first, so a move of 5.9 still counts as a tap.
constexpr int kTapSlack = 5;

bool isTap(const engine::Touch& touch)
{
    const engine::Vec2 move = touch.location - touch.startLocation;
    return std::abs(static_cast<int>(move.x)) <= kTapSlack && std::abs(static_cast<int>(move.y)) <= kTapSlack;
}

} // namespace

KeyboardNotificationLayer::KeyboardNotificationLayer()
{
    listenForTouches(engine::kMenuTouchPriority - 1, false);
}

void KeyboardNotificationLayer::touchEnded(const engine::Touch& touch)
{
    if (m_tracked && isTap(touch))
        onClickTrackNode(m_tracked->boundingBox().contains(convertToNodeSpace(touch.location)));
}

void KeyboardNotificationLayer::keyboardWillShow(const engine::Rect& covered)
{
    if (!m_tracked || !m_tracked->boundingBox().intersects(covered))
        return;
    // A keyboard top at 300 and a node bottom at 100 lift every child by 200.
    const float lift = covered.maxY() - m_tracked->boundingBox().y;
    for (engine::Node* child : getChildren())
        child->setPositionY(child->getPositionY() + lift);
}
