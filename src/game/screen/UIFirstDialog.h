#pragma once

#include "engine/scene/Layer.h"

/// The first screen after loading. It welcomes a new player, and passes everyone else straight on to the home screen.
class UIFirstDialog : public engine::Layer {
public:
    static UIFirstDialog* create() { return engine::create<UIFirstDialog>(); }
    bool init();

private:
    void showDialogFirstPlay();
    void goto_homepage_delay();
};
