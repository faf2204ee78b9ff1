#pragma once

#include "game/stage/KestrixScene.h"

/// The city's stage layer, which also brings the first stage its tutorial.
class ShanghaiScene : public KestrixScene {
public:
    ShanghaiScene();

    static ShanghaiScene* create() { return engine::create<ShanghaiScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

private:
    void buildStage() override;
};
