#pragma once

#include "game/stage/KestrixScene.h"

/// The open sea, which scrolls a picture and a fixed list of boats, ships, platforms and rocks in place of map layers.
class OceanScene : public KestrixScene {
public:
    OceanScene();

    static OceanScene* create() { return engine::create<OceanScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

    void resetMapElements() override;
    void UpdateLogical(float dt) override;

private:
    void buildStage() override;
    void setMapElements(engine::Node* batch) const;
    void moveMapElements(float distance);
};
