#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Sprite;
}

/// An endless curtain of cloud: two copies of one picture that scroll down and wrap.
class MoveCloud : public engine::Layer {
public:
    using TouchCallback = std::function<void(MoveCloud*, const engine::Touch&)>;

    /// Null, with a log line, when the picture is missing.
    static MoveCloud* create();

    bool init();

    /// Moves the curtain under `parent` and starts it scrolling at `speed` px/s.
    void startMoveCloud(float speed, int opacity, engine::Node* parent, int z);
    /// Resets and detaches the curtain: now, or after `delay` seconds when that is positive.
    void stopMoveCloud(float delay);

    /// After `delay`, for `duration` seconds, accelerates the scroll and ramps the opacity.
    void accMoveCloud(float duration, float acceleration, int fromOpacity, int toOpacity, float delay);

    /// (x, y) is the top-left corner of the lower cloud.
    void setCloudInfo(float x, float y, int opacity, float speed);
    void getCloudInfo(float* x, float* y, int* opacity, float* speed) const;

    /// Tints over 3 s.
    void setTint(int red, int green, int blue);
    void setTintAtOnce(int red, int green, int blue);

    /// Hears of every touch while touch is enabled; the touch passes on. An empty callback keeps the previous one.
    void setTouchCallBack(TouchCallback callback);
    bool touchBegan(const engine::Touch& touch) override;

private:
    bool hasClouds() const;
    void setCloudOpacity(int opacity);
    void placeClouds(engine::Vec2 lowerCorner);
    void resetMotion(float speed, int opacity);
    void scrollTick(float dt);
    void rampTick(float dt);
    void stopNow();

    engine::RefPtr<engine::Sprite> m_cloudPre;  ///< The lower cloud.
    engine::RefPtr<engine::Sprite> m_cloudNext; ///< The one right above it.
    float m_speed = 0;
    float m_acceleration = 0;
    float m_startOpacity = 255;
    float m_endOpacity = 255;
    bool m_skipNextTick = false;
    float m_rampDuration = 0;
    float m_rampElapsed = 0;
    TouchCallback m_touchCallback;
};
