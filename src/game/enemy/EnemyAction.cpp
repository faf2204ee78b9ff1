/*
 * Turns the progress of a timed action into a frame index and puts that frame on the target
 * sprite. The range and duration come from setAction, update does the mapping, and clone and
 * reverse go through setAction again so that the copy starts afresh.
 */
#include "game/enemy/EnemyAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/util/GeometryUtil.h"

#include <algorithm>

namespace {

constexpr float kInitialDuration = 0.1f;

} // namespace

EnemyAction* EnemyAction::create(const Frames& frames)
{
    auto* action = engine::make<EnemyAction>();
    if (action->initWithFrames(frames))
        return action;
    engine::logError("EnemyAction::create action err!");
    return nullptr;
}

bool EnemyAction::initWithFrames(const Frames& frames)
{
    if (frames.empty()) {
        engine::logError("EnemyAction::initWithFrames the frames is null");
        return false;
    }
    m_frames = decltype(m_frames)(frames.begin(), frames.end());
    // With all three equal, update finds its index already current and changes nothing.
    m_first = m_last = m_current = static_cast<int>(frames.size() / 2);
    return initWithDuration(kInitialDuration);
}

bool EnemyAction::setAction(int first, int last, float seconds)
{
    const int total = static_cast<int>(m_frames.size());
    if (std::min(first, last) < 0 || std::max(first, last) >= total) {
        engine::logError("EnemyAction::setAction the param err, start is {}, end is {}, m_total is {}", first, last,
                         total);
        return false;
    }
    m_first = first;
    m_last = last;
    // No index equals -1, so the next update shows its frame whatever was shown before.
    m_current = -1;
    return initWithDuration(seconds);
}

void EnemyAction::update(float progress)
{
    if (!m_target)
        return;
    const float steps = static_cast<float>(m_last - m_first) * std::clamp(progress, 0.0f, 1.0f);
    // Truncation keeps the last frame for the very end: 4 to 8 gives 6 at progress 0.5 and 7 at
    // 0.9, while 8 to 4 gives 7 at 0.3.
    const int index = GeometryUtil::isZero(progress - 1) ? m_last : m_first + static_cast<int>(steps);
    if (index == m_current)
        return;
    static_cast<engine::Sprite*>(m_target)->setDisplayFrame(m_frames[static_cast<std::size_t>(index)]);
    m_current = index;
}

EnemyAction* EnemyAction::clone() const
{
    auto* copy = engine::make<EnemyAction>(*this);
    copy->setAction(m_first, m_last, m_duration);
    return copy;
}

EnemyAction* EnemyAction::reverse() const
{
    EnemyAction* backward = clone();
    backward->setAction(m_last, m_first, m_duration);
    return backward;
}
