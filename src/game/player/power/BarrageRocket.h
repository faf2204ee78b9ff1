#pragma once

#include "game/player/power/VolleyBarrage.h"

/// Drops three rockets for each row of its grade, all alike, which then climb away.
class BarrageRocket : public VolleyBarrage {
public:
    /// Null for a grade without rows, or when the rocket cannot be made.
    static BarrageRocket* create(int grade);
    bool init(int grade);

private:
    void fireVolley(engine::Vec2 gun) override;

    int m_rows = 0;
};
