#pragma once

#include "engine/scene/Layer.h"
#include "game/data/Achievement.h"

/// The banner that announces an achievement. It lies in screen coordinates and is moved as a whole.
class AchieveDialog : public engine::Layer {
public:
    static AchieveDialog* create() { return engine::create<AchieveDialog>(); }

    void reset(E_ACHIEVEMENT achievement);
    static void playSound();
};
