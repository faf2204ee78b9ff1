#pragma once

#include "engine/scene/Layer.h"

/// The modal result of a boss-mode gate that was won.
class UIBossRanking : public engine::Layer {
public:
    static UIBossRanking* create() { return engine::create<UIBossRanking>(); }

    bool init();

    /// Shows the time of this run beside the gate's best, and stores it when it is a new best.
    void setNum(int seconds);
};
