#pragma once

#include "engine/scene/Layer.h"

/// Carries the share dialog and the achievement pop-ups, so that they can appear over any screen.
class UIBaseLayer : public engine::Layer {
public:
    static UIBaseLayer* create() { return engine::create<UIBaseLayer>(); }
    bool init();
};
