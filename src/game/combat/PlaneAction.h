#pragma once

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

/// Plays sprite frames at a fixed delay. It never ends by itself: once its passes are spent it stays on the last
/// frame, ready to be restarted with other frames.
class PlaneAction : public engine::Action {
public:
    using FrameList = std::vector<engine::RefPtr<engine::SpriteFrame>>;
    static constexpr int kEndless = -1;

    /// Null, with a log line, when there are no frames or one is null.
    static PlaneAction* create(const FrameList& frames, float delay, int passes);
    bool init(const FrameList& frames, float delay, int passes);

    /// Starts over with these frames; faulty ones are logged and change nothing.
    void restartActionWith(const FrameList& frames, float delay, int passes);

    void update(float progress) override;
    bool isDone() const override { return false; }
    /// Both have the passes that are left, so that those of an endless action play once.
    PlaneAction* clone() const override;
    PlaneAction* reverse() const override;

private:
    bool setFrames(const FrameList& frames, float delay, int passes, const char* complaintIfEmpty);

    FrameList m_frames;
    float m_frameDelay = 0;
    bool m_endless = false;
    int m_passesLeft = 0;
};
