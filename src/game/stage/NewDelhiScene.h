#pragma once

#include "game/stage/KestrixScene.h"

/// The stage layer of the plain around New Delhi.
class NewDelhiScene : public KestrixScene {
public:
    NewDelhiScene()
        : KestrixScene({.name = "NewDelhiScene", .managerZ = 1})
    {
    }

    static NewDelhiScene* create() { return engine::create<NewDelhiScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }
};
