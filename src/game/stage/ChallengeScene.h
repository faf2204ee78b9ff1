/*
 * Sets up the shared stage scene for the endless mode with its own name, a managerZ of 0 and a
 * fixed scene id.
 */
#pragma once

#include "game/data/SceneId.h"
#include "game/stage/KestrixScene.h"

/// The endless mode's stage layer.
class ChallengeScene : public KestrixScene {
public:
    ChallengeScene()
        : KestrixScene({.name = "ChallengeScene", .managerZ = 0})
    {
    }

    static ChallengeScene* create() { return engine::create<ChallengeScene>(); }
    static engine::Scene* scene() { return sceneAround(create()); }

private:
    int sceneId() const override { return SceneId::kEndless; }
};
