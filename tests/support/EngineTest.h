#pragma once

#include "engine/scene/Director.h"
#include "playtest/harness/Harness.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The engine with an empty running scene, a temporary data directory and the built resource package.
/// An error that the test has not taken with `takeErrors` fails it.
class EngineTest : public testing::Test, public playtest::Harness {
protected:
    explicit EngineTest(const Options& options = {})
        : Harness(options)
    {
        engine::Director::shared().replaceScene(engine::Scene::create());
        step();
    }

    ~EngineTest() override
    {
        quit();
        EXPECT_THAT(errors(), testing::IsEmpty());
    }

    static engine::Scene& scene() { return *engine::Director::shared().getRunningScene(); }

    /// Adds the node to the running scene, and returns it.
    template <typename T>
    static T* add(T* node, int z = 0)
    {
        scene().addChild(node, z);
        return node;
    }
};
