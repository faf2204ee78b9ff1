#pragma once

#include "playtest/session/Session.h"

#include <cstdint>

namespace playtest {

/// What is measured of a stage, frame by frame.
class StageRecord {
public:
    void addFrame(double updateMilliseconds);
    void addDrawing(int drawCalls) { m_drawCalls.push_back(drawCalls); }

    double seconds() const { return static_cast<double>(m_updateMilliseconds.size()) / kFramesPerSecond; }
    /// All the blood lost, in full bars.
    double damage() const { return m_damage; }
    int deaths() const { return m_deaths; }
    /// A hash of the plane, enemies, boss, bullets and counters in every frame.
    std::uint64_t state() const { return m_state; }
    double updateMsP99() const;
    double drawCallsP99() const;

private:
    void mix(float value);
    void mix(int value) { mix(static_cast<float>(value)); }
    void mix(engine::Vec2 point);

    std::uint64_t m_state = 0;
    std::vector<double> m_updateMilliseconds;
    std::vector<double> m_drawCalls;
    double m_damage = 0;
    int m_blood = 0;
    int m_deaths = 0;
    bool m_wasDead = false;
};

} // namespace playtest
