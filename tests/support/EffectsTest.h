/*
 * Sets the resource cipher's key before a test plays effects, and destroys the singletons they use
 * afterwards, so that one test's effects do not reach the next.
 */
#pragma once

#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/save/ResourceCipher.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/HoleNode.h"
#include "game/effect/SoundPlayer.h"
#include "game/effect/WaterLayer.h"
#include "support/EngineTest.h"
#include "support/Printers.h"

inline constexpr float kFrameTime = 1.0f / playtest::kFramesPerSecond;

MATCHER_P3(IsNear, x, y, tolerance, "")
{
    // The tolerance is a distance in any direction, not a limit for each axis, and a point exactly
    // that far away still matches.
    return arg.distanceTo({x, y}) <= tolerance;
}

/// An `EngineTest` in which the game's effects can be played without launching it.
class EffectsTest : public EngineTest {
protected:
    EffectsTest() { ResourceCipher::setKey(ResourceCipher::resourceKey(), ResourceCipher::kResourceDirectory); }

    // Runs before the base destructor, so the singletons go while the engine has not yet been told
    // to quit.
    ~EffectsTest() override
    {
        BarrageMgr::destroyInstance();
        BoomLayer::destroyInstance();
        HoleNode::destroyInstance();
        ItemSystem::destroyInstance();
        SoundPlayer::destroyInstance();
        WaterLayer::destroyInstance();
    }
};
