/*
 * Plays the frames of a sheet on the engine's update callback. SetAction comes first, because it
 * stores the frame count by which later indices are clamped; then an interval is chosen and Play
 * or Resume starts the updates. Each update waits out the frame's time, shows the frame and lets
 * stepForward or stepBackward pick the next one, or pause at the end of the pass. By then the
 * monitor has moved on, so draw works from m_shownFrame.
 */
#include "game/util/AnimationSprite.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

constexpr int kTickMilliseconds = 16;

} // namespace

// The old m_action tells a first initialisation from a mere change of texture, so it is tested
// before the reset. The frame count must be stored before selectInterval, which clamps by it. A
// sheet without frames has an end of -1, which is clamped to 0 and so gives false.
bool AnimationSprite::SetAction(AnimationAction* action)
{
    if (!action)
        return false;
    if (m_action)
        setTexture(action->texture());
    else
        initWithTexture(action->texture());
    setVisible(false);
    m_action.reset(action);
    m_FrameMonitor.totall = action->frameCount();
    return selectInterval(0, GetEndFrame());
}

bool AnimationSprite::selectInterval(int start, int end)
{
    // With 10 frames, a request for 12 to 3 is stored as 9 to 3, plays backward and returns false.
    FrameMonitor& monitor = m_FrameMonitor;
    const int last = std::max(GetEndFrame(), 0);
    monitor.current = monitor.start = std::clamp(start, 0, last);
    monitor.end = std::clamp(end, 0, last);
    monitor.backward = monitor.start > monitor.end;
    if (m_action && monitor.start == start && monitor.end == end)
        return true;
    engine::logError("Animation Resource Has Fatal Problem , Check : '{}'", m_action ? m_action->resourceName() : "");
    return false;
}

void AnimationSprite::SetInterval(int start, int end)
{
    engine::verify(selectInterval(start, end), "AnimationSprite::SetInterval the interval leaves the sheet");
}

void AnimationSprite::SetIntervalEx(int start, int end, int total)
{
    selectInterval(start, end);
    // Passes the clamped ends, not the arguments, so the times cover the interval that is really
    // played.
    if (m_action)
        m_action->SetDuration(m_FrameMonitor.start, m_FrameMonitor.end, total);
}

void AnimationSprite::SetIntervalEx(int start, int end, std::span<const int> table)
{
    selectInterval(start, end);
    if (m_action)
        m_action->SetDurationEx(table);
    engine::verify(std::ssize(table) == m_FrameMonitor.totall,
                   "AnimationSprite::SetIntervalEx the table needs one time for each frame");
}

void AnimationSprite::Play(PlayMode mode)
{
    m_FrameMonitor.mode = mode;
    Resume();
}

void AnimationSprite::Pause()
{
    m_playing = false;
    unscheduleUpdate();
}

void AnimationSprite::Resume()
{
    m_playing = true;
    scheduleUpdate();
}

void AnimationSprite::SetCurrentFrame(int index)
{
    m_FrameMonitor.current = std::clamp(index, 0, std::max(GetEndFrame(), 0));
    showCurrentFrame();
}

const AnimationFrame* AnimationSprite::showCurrentFrame()
{
    const AnimationFrame* frame = m_action ? m_action->frame(m_FrameMonitor.current) : nullptr;
    if (frame) {
        setTextureRect(frame->rect);
        m_shownFrame = m_FrameMonitor.current;
    }
    return frame;
}

void AnimationSprite::applyOffset(const AnimationFrame& frame)
{
    if (frame.offsetX == 0 && frame.offsetY == 0)
        return;
    setAnchorPoint(engine::kAnchorCentre);
    // The shift is added to the present position: an offset of (6, 4) moves the sprite by (-3,
    // -2).
    setPosition(getPosition() - engine::Vec2(frame.offsetX, frame.offsetY) / 2);
}

void AnimationSprite::update(float /*dt*/)
{
    FrameMonitor& monitor = m_FrameMonitor;
    if (!m_action)
        return;
    // Waits out the time of the frame about to be shown. For 40 ms the products are 16, 32 and 48,
    // so the third update shows it.
    if (m_action->hasDurations() && ++monitor.ticks * kTickMilliseconds < m_action->duration(monitor.current))
        return;

    if (const AnimationFrame* frame = showCurrentFrame()) {
        setVisible(true);
        applyOffset(*frame);
    }
    // A single frame has no successor, so the end of a pass is not reached and the updates go on.
    if (monitor.totall == 1)
        return;
    if (monitor.backward)
        stepBackward();
    else
        stepForward();
    monitor.ticks = 0;
}

void AnimationSprite::stepForward()
{
    FrameMonitor& monitor = m_FrameMonitor;
    // The modulo turns the step past the end into 0, which marks the end of the pass whatever the
    // start is: after 2, the interval 2 to 5 gives 3, 4, 5 and then 0.
    monitor.current = (monitor.current + 1) % (monitor.end + 1);
    if (monitor.current != 0)
        return;

    switch (monitor.mode) {
    case PlayMode::Loop:
        monitor.current = monitor.start;
        return;
    case PlayMode::ThereAndBack:
        // The last frame also opens the way back: 0 to 3 shows 0, 1, 2, 3, 3, 2, 1.
        monitor.current = monitor.end;
        std::swap(monitor.start, monitor.end);
        monitor.backward = true;
        return;
    case PlayMode::StayOnEnd:
        monitor.current = monitor.end;
        break;
    case PlayMode::BackToStart:
        // Shown here directly, because the Pause below ends the updates.
        SetCurrentFrame(monitor.start);
        break;
    case PlayMode::Once:
        monitor.current = monitor.start;
        break;
    }
    Pause();
}

void AnimationSprite::stepBackward()
{
    FrameMonitor& monitor = m_FrameMonitor;
    // Not "reaches the end": a pass that is played again from its end must not run out of the sheet.
    if (--monitor.current > monitor.end)
        return;

    // For 5 to 2, update shows 5, 4 and 3, and the step to 2 already ends the pass. StayOnEnd
    // therefore has to show the end frame itself.
    switch (monitor.mode) {
    case PlayMode::Loop:
        monitor.current = monitor.start;
        return;
    case PlayMode::ThereAndBack:
        std::swap(monitor.start, monitor.end);
        monitor.current = monitor.start;
        monitor.backward = false;
        break;
    case PlayMode::StayOnEnd:
        SetCurrentFrame(monitor.end);
        break;
    case PlayMode::BackToStart:
        SetCurrentFrame(monitor.start);
        break;
    case PlayMode::Once:
        SetCurrentFrame(monitor.end);
        setVisible(false);
        break;
    }
    Pause();
}

void AnimationSprite::draw(engine::Renderer& renderer, const engine::Transform& toWorld)
{
    const AnimationFrame* frame = m_action ? m_action->frame(m_shownFrame) : nullptr;
    if (!frame || !frame->rotated) {
        Sprite::draw(renderer, toWorld);
        return;
    }
    // The frame lies in its sheet turned a quarter clockwise.
    const engine::Rect& rect = frame->rect;
    // Maps a stored point (x, y) to (width - y, x). A 30 by 50 frame is stored as 50 by 30, and
    // its corner (50, 30) lands on (0, 50).
    const engine::Transform turnBack{{0, 1}, {-1, 0}, {rect.width, 0}};
    const engine::Size stored(rect.height, rect.width);
    renderer.drawQuad(engine::makeQuad(toWorld * turnBack, {{}, stored}, *getTexture(), {rect.origin(), stored},
                                       engine::withAlpha(getColor(), getOpacity())),
                      getTexture());
}
