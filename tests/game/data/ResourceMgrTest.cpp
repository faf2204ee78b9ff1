/*
 * Checks how ResourceMgr loads the pictures of a scene: how many arrivals it reports, what it
 * keeps or drops when the next scene is requested, and what becomes of a load that is abandoned.
 * The fixture's callback records each progress value and adds up the done flags, so a load that
 * finishes twice is caught. The last test checks the ConfigMgr tables by themselves.
 */
#include "game/data/ResourceMgr.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "game/data/ConfigMgr.h"
#include "game/data/SceneId.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class ResourceMgrTest : public EngineTest {
protected:
    // The manager is a singleton, so it is destroyed to keep its loaded pictures out of the next
    // test.
    ~ResourceMgrTest() override { ResourceMgr::destroyInstance(); }

    static ResourceMgr& manager() { return *ResourceMgr::shareResourceMgr(); }

    void request(int sceneId)
    {
        // Cleared before the call, because an unknown scene reports its end from inside
        // loadResource.
        m_progress.clear();
        m_timesDone = 0;
        manager().loadResource(sceneId, [this](float progress, int done) {
            m_progress.push_back(progress);
            m_timesDone += done;
        });
    }

    /// Returns the number of arrivals.
    std::size_t load(int sceneId)
    {
        request(sceneId);
        EXPECT_TRUE(waitUntil([this] { return m_timesDone > 0; }, 5));
        // Gives late or repeated callbacks a chance to show up after the first done flag.
        step(5);
        EXPECT_EQ(m_timesDone, 1);
        EXPECT_EQ(m_progress.back(), 1);
        return m_progress.size();
    }

    std::vector<float> m_progress;
    int m_timesDone = 0;
};

TEST_F(ResourceMgrTest, CountsEveryRequestOfAScene)
{
    EXPECT_EQ(load(0), 9U + 16 + 3);
    EXPECT_EQ(load(1), 8U + 5) << "one boss picture is asked for twice";
    EXPECT_EQ(load(5), 15U + 8 + 5);
    EXPECT_EQ(load(SceneId::kEndless), 24U);
    EXPECT_EQ(load(19), 3U) << "the ocean's boss-mode stage finishes because it loads map 0";
    EXPECT_TRUE(manager().isResLoaded("map/0/l1/0.jpeg"));
}

TEST_F(ResourceMgrTest, KeepsWhatTheNextSceneSharesAndDropsTheRest)
{
    load(12);
    EXPECT_NE(engine::FrameCache::find("enemy_9_m0.png"), nullptr);

    // request does not wait, so these checks see that the old scene's pictures and frames go at
    // the call itself.
    request(15);
    EXPECT_TRUE(engine::TextureCache::contains("role/enemy/8/enemy_8.jpeg"));
    EXPECT_NE(engine::FrameCache::find("enemy_8_m0.png"), nullptr);
    EXPECT_FALSE(manager().isResLoaded("role/enemy/9/enemy_9.jpeg"));
    EXPECT_FALSE(engine::TextureCache::contains("role/enemy/9/enemy_9.jpeg"));
    EXPECT_EQ(engine::FrameCache::find("enemy_9_m0.png"), nullptr);

    manager().releaseResource();
    EXPECT_FALSE(manager().isResLoaded("role/enemy/8/enemy_8.jpeg"));
    EXPECT_EQ(engine::FrameCache::find("enemy_8_m0.png"), nullptr);
}

TEST_F(ResourceMgrTest, ArrivalsOfAnAbandonedLoadAreNotCounted)
{
    request(12);
    EXPECT_EQ(load(18), 3U);

    request(15);
    // The callback holds the fixture's this; a destroyed manager must not call it again.
    ResourceMgr::destroyInstance();
    wait(1);
    EXPECT_THAT(m_progress, testing::IsEmpty());
}

TEST_F(ResourceMgrTest, AnUnknownSceneIsDoneAtOnce)
{
    for (const int sceneId : {-1, 37}) {
        request(sceneId);
        EXPECT_THAT(m_progress, ElementsAre(1));
        EXPECT_EQ(m_timesDone, 1);
    }
}

using ConfigMgrTest = EngineTest;

TEST_F(ConfigMgrTest, CountsListedPicturesAndRefusesUnknownIds)
{
    std::vector<int> counts;
    for (int map = 0; map <= 6; ++map)
        counts.push_back(ConfigMgr::getMapResCountByGate(map));
    EXPECT_THAT(counts, ElementsAre(3, 0, 8, 1, 1, 5, 0));
    EXPECT_EQ(ConfigMgr::getEnemyResInfo(37), nullptr);
    EXPECT_EQ(ConfigMgr::getEnemyResInfo(-1), nullptr);
    EXPECT_EQ(takeErrors().size(), 3U);

    GateMapConfig config;
    ConfigMgr::getGateMapConfig(5, &config);
    // Map 6 must leave the struct as map 5 filled it.
    ConfigMgr::getGateMapConfig(6, &config);
    EXPECT_EQ(config.layers[0].actions[1].pictures[1], 4);
}

} // namespace
