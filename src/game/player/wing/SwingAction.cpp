/*
 * Sways a node by adding a change in x at each step, not by setting an absolute place, so moves
 * made by others are kept. The swing itself lives in m_sway, which step feeds with time and update
 * reads.
 */
#include "game/player/wing/SwingAction.h"

#include "engine/scene/Node.h"

SwingAction* SwingAction::create(int direction, float offset, float range, float duration)
{
    auto* action = engine::make<SwingAction>();
    action->initWithDuration(direction, offset, range, duration);
    return action;
}

bool SwingAction::initWithDuration(int direction, float offset, float range, float duration)
{
    m_sway = Sway(direction != 0, offset, range, duration);
    return Action::initWithDuration(duration);
}

void SwingAction::startWithTarget(engine::Node* target)
{
    m_target = target;
    m_firstTick = true;
}

void SwingAction::step(float dt)
{
    // The first tick after a start counts as 0 seconds, whatever dt says.
    update(m_sway.tick(std::exchange(m_firstTick, false) ? 0 : dt));
    m_sway.wrap();
}

void SwingAction::update(float progress)
{
    if (!m_target)
        return;
    engine::Vec2 position;
    m_target->getPosition(&position.x, &position.y);
    place({position.x + m_sway.advanceTo(progress), position.y});
}

SwingAction* SwingAction::reverse() const
{
    // Mirrors the swing: direction and offset both change sign.
    return create(!m_sway.isRising(), -m_sway.offset(), m_sway.range(), m_duration);
}

void SwingAction::place(engine::Vec2 position)
{
    m_target->setPosition(position);
}
