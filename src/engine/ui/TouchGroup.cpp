/*
 * Follows one touch from its start to its release, and decides whether it belongs to a widget or
 * to the scroll view around it. `touchBegan` looks for both, and `touchMoved` turns the touch into
 * a drag once it has gone far enough, which cancels the widget. Lifting the finger ends a drag,
 * and tells a widget that is still held whether the touch ended on it. Both are held by counted
 * references, since a listener may remove nodes meanwhile.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

/// How far a finger goes along a list before its touch becomes a drag.
constexpr float kDragThreshold = 10;

ScrollView* touchableScrollViewAround(Node* node)
{
    for (; node; node = node->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isTouchEnabled())
            return view;
    }
    return nullptr;
}

} // namespace

Layout* TouchGroup::load(std::string_view file)
{
    Layout* layout = Layout::load(file);
    if (layout)
        addChild(layout);
    return layout;
}

bool TouchGroup::touchBegan(const Touch& touch)
{
    // A second finger is turned away while the first holds a widget or a view.
    if (m_touched || m_scrollView || !isVisibleInTree())
        return false;
    const RefPtr<Widget> widget(widgetAt(*this, touch.location));
    if (!widget)
        return false;

    // The search starts at the widget itself, so a touch on a view's empty background finds that
    // view.
    m_scrollView.reset(touchableScrollViewAround(widget));
    if (m_scrollView && m_scrollView->isGliding()) {
        // A finger that catches a moving list means to stop it, not to tap what happens to pass.
        m_scrollView->beginDrag();
        return true;
    }
    m_touched = widget;
    widget->setPressed(true);
    widget->handleTouch(TouchEvent::Began);
    return true;
}

void TouchGroup::touchMoved(const Touch& touch)
{
    startDragIfDue(touch);
    if (const RefPtr<ScrollView> view = m_scrollView; view && view->isDragging())
        view->dragBy(touch.delta());

    if (const RefPtr<Widget> widget = m_touched) {
        widget->setPressed(widget->containsWorldPoint(touch.location));
        widget->handleTouch(TouchEvent::Moved);
    }
}

void TouchGroup::touchEnded(const Touch& touch)
{
    releaseScrollView();
    // Checked at the lift, because the widget may have been disabled, hidden or taken off the
    // scene since the touch began.
    const bool onWidget = m_touched && isReachable(*m_touched) && m_touched->containsWorldPoint(touch.location);
    releaseWidget(onWidget ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void TouchGroup::touchCancelled(const Touch& /*touch*/)
{
    releaseScrollView();
    releaseWidget(TouchEvent::Cancelled);
}

void TouchGroup::onExit()
{
    // No listener is called: the tree is being taken apart around it.
    releaseScrollView();
    if (m_touched)
        m_touched->setPressed(false);
    m_touched.reset();
    Layer::onExit();
}

Widget* TouchGroup::widgetAt(const Node& node, Vec2 location)
{
    // Backwards, because the later child lies on top and must be asked first.
    for (auto child = node.getChildren().rbegin(); child != node.getChildren().rend(); ++child) {
        auto* widget = dynamic_cast<Widget*>(child->get());
        if (!(*child)->isVisible() || (widget && !widget->isEnabled()))
            continue;
        const bool inside = widget && widget->containsWorldPoint(location);
        // Outside a clipping widget its children are cut off too, so the whole branch is skipped.
        if (widget && widget->clipsChildren() && !inside)
            continue;
        if (Widget* found = widgetAt(**child, location))
            return found;
        if (inside && widget->isTouchEnabled())
            return widget;
    }
    return nullptr;
}

bool TouchGroup::isReachable(const Widget& widget)
{
    return widget.isRunning() && widget.isEnabled() && widget.isTouchEnabled() && widget.isVisibleInTree();
}

void TouchGroup::startDragIfDue(const Touch& touch)
{
    // Only the part along the view's direction counts, measured from where the touch began: 10 is
    // not yet a drag, 11 is.
    if (!m_scrollView || m_scrollView->isDragging()
        || std::abs(m_scrollView->offsetOf(touch.location - touch.startLocation)) <= kDragThreshold)
        return;
    m_scrollView->beginDrag();
    releaseWidget(TouchEvent::Cancelled);
}

void TouchGroup::releaseWidget(TouchEvent event)
{
    // Emptied before the listener runs, so that the listener finds no widget held any more.
    if (const RefPtr<Widget> widget = std::exchange(m_touched, nullptr)) {
        widget->setPressed(false);
        widget->handleTouch(event);
    }
}

void TouchGroup::releaseScrollView()
{
    if (const RefPtr<ScrollView> view = std::exchange(m_scrollView, nullptr); view && view->isDragging())
        view->endDrag();
}

} // namespace engine
