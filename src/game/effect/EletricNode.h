#pragma once

#include "engine/core/Geometry.h"

/// A control point of a lightning strand. It walks away from its rest point in a random direction, and jumps back.
class EletricNode {
public:
    /// A speed factor of -1 means 1.
    EletricNode(engine::Vec2 restPoint, float radius, float speedFactor);

    /// One frame.
    void update();

    engine::Vec2 getFiduciaPoint() const { return m_fiduciaPoint; }
    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    engine::Vec2 getPosition() const { return m_position; }
    void setPosition(engine::Vec2 position) { m_position = position; }

private:
    void reset();

    engine::Vec2 m_fiduciaPoint;
    float m_radius;
    float m_speedFactor;
    engine::Vec2 m_velocity;
    engine::Vec2 m_position;
    int m_steps = 0;
    int m_count = 0;
};
