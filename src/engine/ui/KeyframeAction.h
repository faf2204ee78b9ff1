#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

/// Plays one track of a layout's animation.
class KeyframeAction : public Action {
public:
    /// A property is blended, easing in and out, between two keys that both have it, and otherwise held or left
    /// alone.
    struct Key {
        float time = 0;
        std::optional<Vec2> offset;
        std::optional<Vec2> scale;
        std::optional<float> rotation;
        std::optional<float> opacity;
    };

    /// `keys` are in order of time, at least one. Offsets count from `home` for as long as the target stays below
    /// `homeParent`; one that was lifted out of its layout is not moved.
    KeyframeAction(std::vector<Key> keys, Vec2 home, const Node* homeParent);

    void update(float progress) override;
    KeyframeAction* clone() const override { return make<KeyframeAction>(*this); }

private:
    std::vector<Key> m_keys;
    Vec2 m_home;
    const Node* m_homeParent;
};

} // namespace engine
