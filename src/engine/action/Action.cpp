/*
 * Turns the time that has passed into the progress that a subclass's update is given.
 */
#include "engine/action/Action.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// Frame times are rounded, and must not make an action overrun by a frame.
constexpr float kTolerance = 1e-4F;

} // namespace

Action::Action(float duration)
    : m_duration(std::max(duration, 0.0F))
{
}

// The target, elapsed time and first-tick flag keep their defaults, so a copy begins from the
// start.
Action::Action(const Action& source)
    : Object(source)
    , m_duration(source.m_duration)
    , m_tag(source.m_tag)
{
}

bool Action::initWithDuration(float duration)
{
    m_duration = std::max(duration, 0.0F);
    m_elapsed = 0;
    m_firstTick = true;
    return true;
}

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_elapsed = 0;
    m_firstTick = true;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::step(float dt)
{
    // The first step ignores dt: with a duration of 1 and steps of 0.5, update gets 0, 0.5 and 1.
    if (!std::exchange(m_firstTick, false))
        m_elapsed += dt;
    // An action of zero length is done on its first step, so the division by its duration is not
    // reached.
    update(Action::isDone() ? 1 : m_elapsed / m_duration);
}

bool Action::isDone() const
{
    return !m_firstTick && m_elapsed + kTolerance >= m_duration;
}

Action* Action::reverse() const
{
    logError("This action has no reverse");
    return nullptr;
}

} // namespace engine
