#pragma once

#include "engine/core/Object.h"

/// What an enemy's picture does while it flies one segment.
class AnimationNode : public engine::Object {
public:
    /// As the first or the last frame: the step changes nothing, not even the rotation.
    static constexpr int kNoFrame = -1;

    static AnimationNode* create(int firstFrame, int lastFrame, float runTime, int loop, int rotation)
    {
        auto* step = engine::make<AnimationNode>();
        step->rotation = rotation;
        step->firstFrame = firstFrame;
        step->lastFrame = lastFrame;
        step->runTime = runTime;
        step->loop = loop != 0;
        return step;
    }
    static AnimationNode* createEmpty() { return create(kNoFrame, kNoFrame, 0, 0, 0); }

    bool applied = false;
    int rotation = 0; ///< Clockwise degrees.
    int firstFrame = kNoFrame;
    int lastFrame = kNoFrame;
    float runTime = 0; ///< Seconds for the whole range.
    bool loop = false;
};
