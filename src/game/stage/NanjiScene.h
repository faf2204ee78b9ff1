#pragma once

#include "game/stage/KestrixScene.h"

/// The South Pole's stage layer: dark water and waves under the map's ice.
class NanjiScene : public KestrixScene {
public:
    NanjiScene()
        : KestrixScene({.name = "NanjiScene", .managerZ = 2})
    {
    }

    static NanjiScene* create() { return engine::create<NanjiScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

private:
    void buildStage() override;
};
