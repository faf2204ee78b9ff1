#pragma once

#include "content/rules/Flight.h"

namespace content {

/// Lays the legs of a flight end to end, so that they always join. Its operations are the words of a path, which
/// docs/stages.md describes; each throws Error, without a place, when the unit cannot do it.
class Pilot {
public:
    explicit Pilot(const Airframe& airframe);

    void enterAt(Point edge, float heading);
    void appearAt(Point position);

    void setSpeed(float speed);
    void setHeading(float degrees);
    void lockFacing(float degrees);
    void setPose(std::string pose) { m_pose = std::move(pose); }

    void go(float distance);
    void goTo(Point target);
    void turn(float degrees, float radius);
    void brake(float distance);
    void hold(float seconds);
    void drift(Point offset, float seconds);
    void swerve(Point offset);
    void peel(Point offset);
    void exit();

    Flight finish();

private:
    Point velocity() const;
    bool isOffScreen(Point position) const;
    float secondsToLeave(Point step) const;
    Leg::Bank bankToward(Point direction) const;
    void requireFlying(const char* word) const;
    void beginMoving();
    float launchIfAtRest(float room);
    void cruise(float seconds, Leg::Bank bank);
    void addLeg(Leg::Law law, Point offset, float seconds, Leg::Bank bank);

    Airframe m_airframe;
    Flight m_flight;
    Point m_position;
    float m_speed;
    float m_heading = kHeadingDown;
    float m_facing = kHeadingDown;
    std::string m_pose;
    bool m_facingLocked = false;
    bool m_placed = false;
    bool m_needsLeadIn = false;
    bool m_atRest = false;
};

} // namespace content
