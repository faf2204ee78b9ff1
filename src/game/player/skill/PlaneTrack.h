#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// One stretch of a called-in plane's flight: a line or, where the two headings differ, the arc that turns by their
/// difference. Headings are degrees counter-clockwise from +x.
class PlaneTrack : public engine::Object {
public:
    /// A line whose headings are both 0 faces the way it goes; any other line keeps its heading.
    static PlaneTrack* create(engine::Vec2 start, engine::Vec2 end, float startAngle, float endAngle, float duration);
    bool init(engine::Vec2 start, engine::Vec2 end, float startAngle, float endAngle, float duration);

    /// Whether the plane opens fire at the start of the track, and the `PlaneLook` it plays there.
    void setOtherAtr(bool fireFlag, int look);
    bool getFireFlag() const { return m_fires; }
    int getAnimation() const { return m_look; }

    /// The step that passes the duration moves nothing: the track never snaps to its end.
    void update(float dt);
    void resetTrack();

    /// True until the duration has passed.
    bool getStatus() const { return m_elapsed <= m_duration; }
    engine::Vec2 getPositioin() const { return m_position; }
    float getDirectioin() const { return m_heading; }

private:
    void initLineTrack(engine::Vec2 end);
    void initCircleTrack(engine::Vec2 end, float span);

    engine::Vec2 m_start;
    float m_startHeading = 0;
    float m_duration = 0;
    bool m_arc = false;
    bool m_fires = false;
    int m_look = 0;

    engine::Vec2 m_velocity;
    engine::Vec2 m_centre;
    float m_radius = 0;
    float m_angularSpeed = 0;

    float m_elapsed = 0;
    engine::Vec2 m_position;
    float m_heading = 0;
    float m_polarAngle = 0; ///< From the centre to the position.
};
