#pragma once

#include "engine/scene/Node.h"
#include "game/data/Achievement.h"

/// An achievement's reward as a row of "icon x amount". Its content size is that of the row.
class RewardNode : public engine::Node {
public:
    static RewardNode* create() { return engine::create<RewardNode>(); }

    void reset(E_ACHIEVEMENT achievement);

private:
    void append(engine::Node* icon, int amount);

    float m_width = 0;
};
