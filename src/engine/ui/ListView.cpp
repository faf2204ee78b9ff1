/*
 * Keeps its items in an ordered vector beside the content node that parents them, and derives
 * every position from that order in `refreshView`. Insertion, removal and new spacing run it at
 * once, and each frame runs it again to pick up changed item sizes. Scrolling itself is left to
 * `ScrollView`, which gets the content length and the target of each glide from here.
 */
#include "engine/ui/ListView.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kCoastSeconds = 0.7F;
// At this speed a coast would cover 60 * 0.7 / 3 = 14 units; after a slower release the list stays
// where it is.
constexpr float kLeastCoastVelocity = 60;
/// A slowing glide starts at three times its mean speed.
constexpr float kCoastDistancePerVelocity = kCoastSeconds / 3;

} // namespace

void ListView::setSpacing(float gap, float padding)
{
    m_gap = gap;
    m_padding = padding;
    refreshView();
}

void ListView::insertItem(Widget* item, int index)
{
    if (!verify(item && !item->getParent(), "a list item must exist and have no parent"))
        return;
    content().addChild(item);
    // Clamped to the range from 0 to the count: with three items, -5 goes to the front and 99 to
    // the end.
    m_items.insert(m_items.begin() + std::clamp(index, 0, getItemCount()), item);
    refreshView();
}

void ListView::removeItem(int index)
{
    Widget* item = getItem(index);
    if (!item)
        return;
    // Erased first, because `m_items` holds plain pointers and `removeChild` may destroy the item.
    m_items.erase(m_items.begin() + index);
    content().removeChild(item);
    refreshView();
}

Widget* ListView::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

int ListView::getIndex(const Widget* item) const
{
    const auto found = std::ranges::find(m_items, item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void ListView::refreshView()
{
    const Size view = getSize();
    float start = m_padding;
    for (Widget* item : m_items) {
        const Rect box = item->getBoundsInParent();
        // With y growing upwards, a vertical list measures down from the top: at height 300,
        // padding 10, gap 5 and items 50 high, the lower corners lie at 240 and 185.
        const Vec2 corner = getDirection() == Direction::Vertical
                                ? Vec2((view.width - box.width) / 2, view.height - start - box.height)
                                : Vec2(start, (view.height - box.height) / 2);
        // Shifts by the distance between the corners, so the item's anchor need not be known.
        item->setPosition(item->getPosition() + (corner - box.origin()));
        start += along(box.size()) + m_gap;
    }
    // The loop adds a gap after the last item too. Two items of 50 with gap 5 and padding 10 leave
    // `start` at 120, which gives a length of 125.
    setContentLength(m_items.empty() ? 0 : start - m_gap + m_padding);
}

void ListView::scrollToPercent(float percent, float seconds, bool slowing)
{
    // The greatest offset depends on the content length, which has to be current before the
    // percentage is taken.
    refreshView();
    glideTo(getMaxOffset() * percent / 100, seconds, slowing);
}

void ListView::update(float dt)
{
    refreshView();
    ScrollView::update(dt);
}

void ListView::offsetChanged()
{
    // A copy, so the listener can be replaced while it runs.
    const auto listener = m_onScroll;
    if (!listener)
        return;

    const bool vertical = getDirection() == Direction::Vertical;
    const float offset = getOffset();
    listener(ScrollEvent::Scrolling);
    if (offset == 0)
        listener(vertical ? ScrollEvent::ToTop : ScrollEvent::ToLeft);
    else if (offset == getMaxOffset())
        listener(vertical ? ScrollEvent::ToBottom : ScrollEvent::ToRight);
}

void ListView::dragEnded(float velocity)
{
    if (std::abs(velocity) >= kLeastCoastVelocity)
        glideTo(getOffset() + velocity * kCoastDistancePerVelocity, kCoastSeconds, true);
}

} // namespace engine
