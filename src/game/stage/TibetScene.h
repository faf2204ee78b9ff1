/*
 * Supplies just a name and a manager z of 5, and leaves the building of the stage to
 * `KestrixScene`.
 */
#pragma once

#include "game/stage/KestrixScene.h"

/// The mountains' stage layer.
class TibetScene : public KestrixScene {
public:
    TibetScene()
        : KestrixScene({.name = "TibetScene", .managerZ = 5})
    {
    }

    static TibetScene* create() { return engine::create<TibetScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }
};
