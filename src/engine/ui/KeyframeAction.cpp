/*
 * Turns the action's progress into a time, finds the keys around it and sets the properties of the
 * target that they give.
 */
#include "engine/ui/KeyframeAction.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Maps 0.25 to about 0.16 and 0.75 to about 0.84; 0, 0.5 and 1 stay as they are.
float smooth(float t)
{
    return t * t * (3 - 2 * t);
}

template <typename T>
std::optional<T> blend(const std::optional<T>& from, const std::optional<T>& to, float t)
{
    if (from && to)
        return *from + (*to - *from) * t;
    return t >= 1 ? to : from;
}

} // namespace

// The base class is initialised first, so it reads the last key's time before the keys are moved
// away.
KeyframeAction::KeyframeAction(std::vector<Key> keys, Vec2 home, const Node* homeParent)
    : Action(keys.back().time)
    , m_keys(std::move(keys))
    , m_home(home)
    , m_homeParent(homeParent)
{
}

void KeyframeAction::update(float progress)
{
    const float time = progress * m_keys.back().time;
    // With keys at 0, 1 and 2, time 1 blends from the key at 1 to the one at 2. Before the first
    // key or from the last one on, both ends are the same key and t is 1.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    const Key& from = next == m_keys.begin() ? *next : *(next - 1);
    const Key& to = next == m_keys.end() ? from : *next;
    const float t = to.time > from.time ? smooth((time - from.time) / (to.time - from.time)) : 1;

    if (const auto offset = blend(from.offset, to.offset, t); offset && m_target->getParent() == m_homeParent)
        m_target->setPosition(m_home + *offset);
    if (const auto scale = blend(from.scale, to.scale, t)) {
        m_target->setScaleX(scale->x);
        m_target->setScaleY(scale->y);
    }
    if (const auto rotation = blend(from.rotation, to.rotation, t))
        m_target->setRotation(*rotation);
    if (const auto opacity = blend(from.opacity, to.opacity, t))
        m_target->setOpacity(static_cast<std::uint8_t>(std::clamp<float>(*opacity, 0, kOpaque)));
}

} // namespace engine
