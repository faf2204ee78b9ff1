#pragma once

#include "engine/scene/Sprite.h"
#include "game/util/AnimationAction.h"

#include <span>

/// What an `AnimationSprite` does at the end of a pass.
enum class PlayMode {
    Loop = 0,
    StayOnEnd = 1,
    BackToStart = 2,
    /// Forward: the last frame stays and the next play starts over. Backward: the sprite hides.
    Once = 3,
    ThereAndBack = 6,
};

/// Shows an interval of an `AnimationAction`'s frames, stepping once per engine frame, counted as 16 ms.
class AnimationSprite : public engine::Sprite {
public:
    static AnimationSprite* Create() { return engine::create<AnimationSprite>(); }

    /// Binds a sheet, selects all its frames and hides the sprite until it plays. False for a null sheet.
    bool SetAction(AnimationAction* action);

    /// Plays backward when `start` is above `end`. Indices outside the sheet are logged and clamped.
    void SetInterval(int start, int end);
    /// Also spreads `total` milliseconds over the interval.
    void SetIntervalEx(int start, int end, int total);
    /// Also sets the milliseconds of every frame of the sheet.
    void SetIntervalEx(int start, int end, std::span<const int> table);

    void Play(PlayMode mode);
    void Pause();
    void Resume();

    /// Shows that frame at once, without making the sprite visible.
    void SetCurrentFrame(int index);
    int GetEndFrame() const { return m_FrameMonitor.totall - 1; }

    virtual void StartMove() {}
    virtual void SetValid(bool /*valid*/) {}

    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

    bool isPlaying() const { return m_playing; }
    int shownFrame() const { return m_shownFrame; }

private:
    struct FrameMonitor {
        int ticks = 0;
        bool backward = false;
        PlayMode mode = PlayMode::Loop;
        int start = 0;
        int end = 0;
        int current = 0; ///< The next frame to show.
        int totall = 0;
    };

    /// False when the interval had to be clamped.
    bool selectInterval(int start, int end);
    const AnimationFrame* showCurrentFrame();
    void applyOffset(const AnimationFrame& frame);
    void stepForward();
    void stepBackward();

    bool m_playing = false;
    FrameMonitor m_FrameMonitor;
    engine::RefPtr<AnimationAction> m_action;
    int m_shownFrame = -1;
};
