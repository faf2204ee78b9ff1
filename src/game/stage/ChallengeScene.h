#pragma once

#include "game/stage/KestrixScene.h"

/// The endless mode's stage layer.
class ChallengeScene : public KestrixScene {
public:
    ChallengeScene();

    static ChallengeScene* create() { return engine::create<ChallengeScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

private:
    int sceneId() const override;
};
