#pragma once

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

/// Shows a range of a sprite's frames, spread evenly over its duration. Until it is given a range it shows none.
class EnemyAction : public engine::Action {
public:
    using Frames = std::vector<engine::SpriteFrame*>;

    /// Null, with a log line, without frames.
    static EnemyAction* create(const Frames& frames);
    bool initWithFrames(const Frames& frames);

    /// Plays downward when `first` is the greater. False, with a log line and no change, outside the frames.
    bool setAction(int first, int last, float seconds);

    /// The target is a sprite.
    void update(float progress) override;
    EnemyAction* clone() const override;
    EnemyAction* reverse() const override;

private:
    std::vector<engine::RefPtr<engine::SpriteFrame>> m_frames;
    int m_current = -1;
    int m_first = -1;
    int m_last = -1;
};
