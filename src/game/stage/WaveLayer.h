#pragma once

#include "engine/scene/SpriteBatch.h"

#include <vector>

/// An endless field of animated waves that drifts down the screen.
class WaveLayer : public engine::SpriteBatch {
public:
    /// Null, with a log line, when the sheet or one of its frames is missing.
    static WaveLayer* create();
    bool init();

    void setMoveSpeed(float pointsPerSecond) { m_speed = pointsPerSecond; }
    void startMove() { scheduleUpdate(); }
    void update(float dt) override { moveWave(m_speed * dt); }
    void moveWave(float distance);

private:
    std::vector<engine::Node*> m_waveList; ///< The children, bottom first.
    float m_speed = 80;
};
