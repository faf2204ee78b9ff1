#pragma once

#include "game/data/Achievement.h"
#include "game/screen/FrontScreen.h"

namespace engine {
class MenuItem;
}

/// The achievements screen: a grid of icons, each of which opens its detail panel. It is empty until `reset`.
class AchieveLayer : public FrontScreen {
public:
    static AchieveLayer* create() { return engine::create<AchieveLayer>(); }
    bool init();

    /// Builds the screen afresh from the stored states, which closes an open panel.
    void reset();

private:
    void addHeading();
    engine::MenuItem* createIcon(E_ACHIEVEMENT achievement);
    void on_icon(E_ACHIEVEMENT achievement);
};
