#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// One flight segment, which takes a point from a start to an end in a set time.
class TrackNode : public engine::Object {
public:
    /// `type` is the motion law: 0 uniform; 1 and 2 speeding up in x while braking in y; 3 and 4 the other way
    /// round; 5 speeding up; 6 braking. Any other never moves and never ends.
    /// Null, with a log line, for a time below a microsecond.
    static TrackNode* create(int type, float startX, float startY, float endX, float endY, float seconds);
    bool init(int type, float startX, float startY, float endX, float endY, float seconds);

    /// True until the time has been exceeded.
    virtual bool checkTrackVaild() const { return m_elapsed <= m_duration; }
    /// Advances by `dt` and writes the new point. The last step may carry it a little past the end.
    virtual void getTrackPoint(float* x, float* y, float dt);
    /// Shifts the rest of the path.
    void changeTrack(float dx, float dy) { m_current += {dx, dy}; }

    engine::Vec2 getStart() const { return m_start; }

private:
    bool m_lawful = false;
    engine::Vec2 m_start;
    engine::Vec2 m_velocity;
    engine::Vec2 m_acceleration;
    engine::Vec2 m_current;
    float m_duration = 0;
    float m_elapsed = 0;
};
