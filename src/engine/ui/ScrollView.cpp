/*
 * Moves a content node along one axis, by the finger or by a timed glide. `TouchGroup` drives a
 * drag through `beginDrag`, `dragBy` and `endDrag`, while `update` times the drag's frames and
 * advances a glide. Both change the offset through `setOffset`, which clamps it, places the
 * content and reports a change. The speed at the end of a drag goes to the derived class, which
 * decides what follows.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {

/// The finger's speed is its mean over these: a slow display delivers the moves of several frames at once.
constexpr std::size_t kVelocityFrames = 8;
// A floor for the measured time: 20 pixels in 0.01 seconds count as 400 a second, not 2000.
constexpr float kShortestFlickSeconds = 0.05F;

} // namespace

ScrollView::ScrollView()
    : m_content(Node::create())
{
    addChild(m_content);
    setClipping(true);
    setTouchEnabled(true);
}

float ScrollView::getMaxOffset() const
{
    return std::max(0.0F, m_contentLength - along(getSize()));
}

void ScrollView::onEnter()
{
    Panel::onEnter();
    // Not once and for all: a screen that is kept between visits is cleaned up each time it leaves.
    scheduleUpdate();
}

void ScrollView::update(float dt)
{
    if (m_dragging) {
        // The front frame has gathered distance since the last update and now gets its duration;
        // `beginDrag` made sure that there is one.
        m_recentFrames.front().seconds = dt;
        m_recentFrames.insert(m_recentFrames.begin(), DragFrame());
        if (m_recentFrames.size() > kVelocityFrames)
            m_recentFrames.pop_back();
    }
    if (m_glide.active)
        advanceGlide(dt);
}

void ScrollView::advanceGlide(float dt)
{
    m_glide.elapsed += dt;
    const float remaining = m_glide.elapsed < m_glide.duration ? 1 - m_glide.elapsed / m_glide.duration : 0;
    // Half way through, a slowing glide has covered 1 - 0.125 = 0.875 of the distance, a plain one
    // 0.5.
    const float progress = 1 - (m_glide.slowing ? remaining * remaining * remaining : remaining);
    const float offset = std::lerp(m_glide.from, m_glide.to, progress);

    const bool arrived = remaining == 0 || offset < 0 || offset > getMaxOffset();
    // Cleared before the calls below, so that `glideEnded` can start another glide and have it
    // last.
    m_glide.active = !arrived;
    setOffset(offset);
    if (arrived)
        glideEnded();
}

void ScrollView::setContentLength(float length)
{
    m_contentLength = length;
    // Content that got shorter pulls the offset back: 300 becomes 200 when the new maximum is 200.
    setOffset(m_offset);
}

void ScrollView::setOffset(float offset)
{
    const float before = m_offset;
    m_offset = std::clamp(offset, 0.0F, getMaxOffset());
    // Whole pixels keep the text sharp wherever the content comes to rest.
    const float shift = std::round(m_offset);
    m_content->setPosition(getBounds().origin()
                           + (m_direction == Direction::Vertical ? Vec2(0, shift) : Vec2(-shift, 0)));
    if (m_offset != before)
        offsetChanged();
}

void ScrollView::glideTo(float offset, float seconds, bool slowing)
{
    m_glide = {.active = true, .slowing = slowing, .from = m_offset, .to = offset, .elapsed = 0, .duration = seconds};
}

float ScrollView::offsetOf(Vec2 worldMove) const
{
    const Vec2 move = worldTransform().inverse().applyToVector(worldMove);
    return m_direction == Direction::Vertical ? move.y : -move.x;
}

void ScrollView::beginDrag()
{
    m_glide.active = false;
    m_dragging = true;
    m_recentFrames.assign(1, DragFrame());
}

void ScrollView::dragBy(Vec2 worldMove)
{
    const float distance = offsetOf(worldMove);
    m_recentFrames.front().distance += distance;
    setOffset(m_offset + distance);
}

void ScrollView::endDrag()
{
    m_dragging = false;
    DragFrame recent;
    for (const DragFrame& frame : m_recentFrames) {
        recent.distance += frame.distance;
        recent.seconds += frame.seconds;
    }
    dragEnded(recent.distance / std::max(recent.seconds, kShortestFlickSeconds));
}

} // namespace engine
