/*
 * Gives the shared stage scene its name and a managerZ of 1, and keeps the inherited scene id.
 */
#pragma once

#include "game/stage/KestrixScene.h"

/// The desert's stage layer.
class EgyptScene : public KestrixScene {
public:
    EgyptScene()
        : KestrixScene({.name = "EgyptScene", .managerZ = 1})
    {
    }

    static EgyptScene* create() { return engine::create<EgyptScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }
};
