#pragma once

#include "game/player/FieldBullet.h"

/// The unseen circle that spreads from an opening shield and turns every enemy bullet it reaches into a coin.
class ShieldWave : public FieldBullet {
public:
    /// It grows to `radius` in `time` seconds. Coins after the first `realLimit` are worth nothing.
    static ShieldWave* create(float radius, float time, int realLimit);
    bool init(float radius, float time, int realLimit);

    void setStartPosition(float x, float y) { m_centre = {x, y}; }
    void update(float dt) override;

private:
    void convert(BulletBase& bullet);

    int m_converted = 0;
    int m_realLimit = 0;
    float m_finalRadius = 0;
    float m_radius = 0;
    float m_growth = 0;
    engine::Vec2 m_centre;
};
