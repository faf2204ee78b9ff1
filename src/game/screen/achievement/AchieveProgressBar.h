#pragma once

#include "engine/scene/Node.h"

/// Ten lamps in a frame, all lit at first.
class AchieveProgressBar : public engine::Node {
public:
    static AchieveProgressBar* create() { return engine::create<AchieveProgressBar>(); }
    bool init();

    /// Lights one lamp for each full tenth. A value outside 0 to 1 changes nothing.
    void setProgress(float progress);
};
