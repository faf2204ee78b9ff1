#pragma once

#include "game/combat/PlaneBase.h"

class PlaneTrack;

/// A plane that a bomb calls in. It flies its tracks one after the other, and its gun aims by itself.
class CallPlane : public PlaneBase {
public:
    /// `type` is 12 to 17. Null on failure; a plane without a record flies unarmed and cannot be hit.
    static CallPlane* createWithType(int type);
    bool initWithType(int type);
    bool initAnimation() override;

    /// Null is logged and ignored.
    void addTrack(PlaneTrack* track);
    /// Parks the plane out of sight, ready to fly its tracks again.
    void resetPlane();
    /// False once the last track is over.
    bool getAlive() const { return m_alive; }

    void update(float dt) override;

private:
    void initCollisionArea();
    bool initWeapon();
    void beginTrack(const PlaneTrack& track);

    bool m_alive = true;
    bool m_started = false;
    std::size_t m_trackIndex = 0;
    std::vector<engine::RefPtr<PlaneTrack>> m_trackArr;
};
