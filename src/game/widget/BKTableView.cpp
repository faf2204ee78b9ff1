/*
 * Shows three neighbouring items of an endless row, which is turned by dragging or paging. Items
 * are addressed by their place relative to m_middle: -1, 0 and 1 are in view and the others are
 * parked far away. A touch drags the three along and shifts the middle after each full pitch;
 * letting go either pages one item further or slides the three back into their slots. m_animating
 * keeps new touches out from the moment such an animation starts.
 */
#include "game/widget/BKTableView.h"

#include "engine/action/Actions.h"
#include "game/widget/UiUtil.h"

using namespace engine;

namespace {

constexpr float kGap = 18;
constexpr float kPitch = BKTableView::kCellSize.width + kGap;
constexpr Vec2 kFirstSlot = BKTableView::kCellSize.centre();
constexpr Vec2 kParked{1000, 1000};
constexpr Vec2 kOffRight{kFirstSlot.x + kPitch * 3.5F, 0};
constexpr Vec2 kEntryLeft{kFirstSlot.x - kPitch * 2.5F, 0};
constexpr Vec2 kExitLeft{kFirstSlot.x - BKTableView::kCellSize.width * 2.5F, 0};
constexpr float kFlownOutScale = 2;

constexpr float kPagingDistance = 70;
constexpr float kDragFadeSeconds = 0.1F;
constexpr float kSpeed = 1.8F;
constexpr float kShortStep = 0.1F / kSpeed;
constexpr float kLongStep = 0.2F / kSpeed;

} // namespace

Vec2 BKTableView::slotPosition(int place)
{
    // Place -1 is the first slot, so the middle item stands one pitch to its right.
    return kFirstSlot + Vec2(static_cast<float>(place + 1) * kPitch, 0);
}

// The list must not be empty, because places are taken modulo its size. Paging uses four places at
// once, so they are four different items only from four items up.
void BKTableView::setItems(std::vector<Node*> items, int middle)
{
    m_items = std::move(items);
    m_middle = get_item_id(middle, 0);
    for (Node* item : m_items) {
        item->setAnchorPoint(kAnchorCentre);
        outside(*item);
        addChild(item);
    }
    for (const int place : {-1, 0, 1})
        itemAt(place).setPosition(slotPosition(place));
    listenForTouches(kMenuTouchPriority, false);
}

int BKTableView::get_item_id(int index, int places) const
{
    const auto count = static_cast<int>(m_items.size());
    // The remainder of a negative number is negative, hence the added count: with 5 items, one
    // place before index 0 is -1, then 4.
    return ((index + places) % count + count) % count;
}

Node& BKTableView::itemAt(int place) const
{
    return *m_items[static_cast<std::size_t>(get_item_id(m_middle, place))];
}

void BKTableView::set_mid_id(int step)
{
    // Must run before the assignment, while m_middle is still the old one.
    set_pre_plane_idx(m_middle);
    m_middle = get_item_id(m_middle, step);
}

void BKTableView::outside(Node& item)
{
    item.setPosition(kParked);
}

bool BKTableView::touchBegan(const Touch& touch)
{
    // m_touchDown also turns away a second finger while the first is dragging.
    if (!isVisible() || m_animating || m_touchDown || !m_touchRect.contains(touch.location))
        return false;
    m_touchDown = true;
    m_dragDistance = 0;
    m_lastPoint = touch.location;
    return true;
}

void BKTableView::touchMoved(const Touch& touch)
{
    const bool swipes = UiUtil::isLeftGestures(touch.location, touch.startLocation)
                        || UiUtil::isRightGestures(touch.location, touch.startLocation);
    if (!isVisible() || !swipes || !m_touchDown)
        return;

    // m_lastPoint stays put while moves are rejected above, so the first accepted move makes up
    // for the whole distance.
    m_dragDistance += touch.location.x - m_lastPoint.x;
    m_lastPoint = touch.location;
    if (m_animating || !m_touchRect.contains(touch.location))
        return;

    if (std::abs(m_dragDistance) >= kPitch)
        stepDuringDrag(m_dragDistance > 0 ? Right : Left);
    for (const int place : {-1, 0, 1})
        itemAt(place).setPosition(slotPosition(place) + Vec2(m_dragDistance, 0));
}

void BKTableView::stepDuringDrag(Way way)
{
    // The places below count from the new middle, so this comes first. Dragging right brings the
    // left neighbour to the middle.
    set_mid_id(way);
    outside(itemAt(-2 * way));
    // An item that left by paging was enlarged and faded out, so both are undone before it is seen
    // again. touchMoved then sets its position.
    itemAt(way).setScale(1);
    itemAt(way).runAction(fadeIn(kDragFadeSeconds));
    // Takes one pitch off the distance, since the items are now counted one place further: a drag
    // of kPitch + 5 goes on as 5, and nothing jumps.
    m_dragDistance += static_cast<float>(way) * kPitch;
}

void BKTableView::touchEnded(const Touch& /*touch*/)
{
    // Cleared before the checks, because touchBegan refuses every touch while it is set.
    m_touchDown = false;
    if (isVisible() && !m_animating)
        after_touch_end(m_dragDistance);
}

void BKTableView::touchCancelled(const Touch& /*touch*/)
{
    m_touchDown = false;
}

void BKTableView::onExit()
{
    Layer::onExit();
    m_touchDown = false;
}

void BKTableView::after_touch_end(float dragDistance)
{
    // Only the rest left over by stepDuringDrag counts here, so a drag of kPitch + 5 settles on
    // the item already reached.
    if (std::abs(dragDistance) >= kPagingDistance)
        page(dragDistance > 0 ? Right : Left);
    else
        do_anim_mid();
}

// Moves add up, so one that is still running would carry its item past the slot.
void BKTableView::stopAnimations()
{
    unschedule(&BKTableView::setAnimMovingFlagTrueNextFrame);
    // Starting at -1 and running for as many places as there are items, this meets each one once:
    // with 5 items, places -1 to 3. Those beyond place 1 are out of view and get parked.
    for (int place = -1; place < std::ssize(m_items) - 1; ++place) {
        Node& item = itemAt(place);
        item.stopAllActions();
        if (place > 1)
            outside(item);
        else
            item.setScale(1);
    }
}

void BKTableView::page(Way way)
{
    // Has to come before set_mid_id, because it parks by place and would otherwise judge the items
    // in view by the new middle.
    stopAnimations();
    m_animating = true;
    set_mid_id(way);

    Node* leaving = &itemAt(-2 * way);
    leaving->runAction(spawn(moveTo(kShortStep, way == Right ? kOffRight : kExitLeft),
                             scaleTo(kShortStep, kFlownOutScale), fadeOut(kShortStep)));
    itemAt(-way).runAction(moveTo(kLongStep, slotPosition(-way)));
    itemAt(0).runAction(moveTo(kLongStep, slotPosition(0)));

    Node& entering = itemAt(way);
    entering.setPosition(way == Right ? kEntryLeft : kOffRight);
    // The wait and the entry take one short step each, together as long as the long step, so the
    // entering item arrives along with the two that slide.
    entering.runAction(sequence(
        delay(kShortStep), spawn(scaleTo(kShortStep, 1), moveTo(kShortStep, slotPosition(way)), fadeIn(kShortStep)),
        call([this, leaving] {
            // The item itself is captured, not its place, which depends on m_middle.
            outside(*leaving);
            scheduleOnce(&BKTableView::setAnimMovingFlagTrueNextFrame);
        })));
}

void BKTableView::do_anim_mid()
{
    stopAnimations();
    m_animating = true;
    itemAt(-1).runAction(moveTo(kLongStep, slotPosition(-1)));
    itemAt(0).runAction(moveTo(kLongStep, slotPosition(0)));
    itemAt(1).runAction(sequence(moveTo(kShortStep, slotPosition(1)),
                                 call([this] { scheduleOnce(&BKTableView::setAnimMovingFlagTrueNextFrame); })));
}
