#pragma once

#include "engine/scene/Layer.h"

/// A layer that swallows every touch that reaches it. It has the priority of menus, so the menus among its children,
/// which register later, are asked first and those of the screen beneath not at all.
class ModalLayer : public engine::Layer {
public:
    ModalLayer() { listenForTouches(engine::kMenuTouchPriority, true); }

    bool touchBegan(const engine::Touch&) override { return true; }
};
