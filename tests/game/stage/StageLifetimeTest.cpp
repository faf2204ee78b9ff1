/*
 * Plays whole stages through the shared game manager and checks what may outlive a stage and what
 * may not. The tests bring the game to a known point with the fixture, change the stage, scene or
 * plane, and then read the manager, the nodes on screen and the log. The singletons outlast a
 * stage, so values left in them would show in the next one.
 */
#include "game/app/KestrixGamer.h"
#include "game/data/SceneId.h"
#include "game/effect/HoleNode.h"
#include "game/screen/UiTrans.h"
#include "game/stage/StageTest.h"

namespace {

using testing::HasSubstr;

TEST_F(StageTest, TheNextStageStartsWithNothingLeftOfTheLast)
{
    playQuietly(3);
    manager().SetPlayerCoin(70);
    plane()->killPlayer();
    // Set after the kill, so that the wait sees the last life go from 1 to 0 while the crash runs.
    manager().setPlaneLifeCount(1);
    // The crash starts a shake, a zoom and the timer of the game over.
    ASSERT_TRUE(waitUntil([] { return manager().getPlaneLifeCount() == 0; }, 3));
    // Proves that the shake has moved the node; otherwise the check for a zero position after the
    // change would pass without a reset.
    ASSERT_TRUE(waitUntil([] { return HoleNode::shareHoleNode(0)->getPosition() != engine::Vec2(); }, 1));

    // The log keeps earlier lines, so the new stage is measured against this count.
    const int jingles = countLogLines("playSoundCallfunc");
    enterStage(4);
    EXPECT_EQ(HoleNode::shareHoleNode(0)->getPosition(), engine::Vec2());
    EXPECT_EQ(EnemyMgr::shareEnemyMgr()->getGroundLayer()->getPosition(), engine::Vec2());
    EXPECT_EQ(manager().GetPlayerCoin(), 0);
    EXPECT_EQ(manager().GetLifeUsed(), 0);

    wait(7);
    EXPECT_EQ(countOf("GameLostDialog"), 0u);
    EXPECT_EQ(countLogLines("playSoundCallfunc"), jingles + 1);
    EXPECT_EQ(playtest::Sight::texts("法国溃败").size(), 1u);
    EXPECT_THAT(playtest::Sight::texts("马奇诺防线"), testing::IsEmpty());
}

TEST_F(StageTest, GoingHomeForgetsTheStage)
{
    playQuietly(2);
    manager().SendCommand(GAME_COMMAND_HOME);
    ASSERT_TRUE(waitUntil([] { return countOf("UIHome") == 1; }, 2));

    EXPECT_EQ(manager().getStageLayer(), nullptr);
    EXPECT_EQ(manager().getStatusBar(), nullptr);
    EXPECT_EQ(plane(), nullptr);
    // The commands are bits and go out in one call, when there is no stage layer, status bar or
    // plane to receive them.
    manager().SendCommand(GAME_COMMAND_BOMB | GAME_COMMAND_SHIELD | GAME_COMMAND_GATE_NEXT | GAME_COMMAND_MOVE_PLAYER);
    manager().CameraScaleTo({0, 0}, 0, 0, 0, 2);
    EXPECT_THAT(manager().getChildren(), testing::IsEmpty());
}

TEST_F(StageTest, ASceneIdOutOfRangeBuildsNothing)
{
    waitForFrontEnd();
    // The two nearest values outside the range, one on each side.
    for (const int id : {-1, SceneId::kCount}) {
        manager().SendCommand(GAME_COMMAND_GENERATE_MAP | GAME_COMMAND_LOAD_SCENE, id);
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("SetSceneId the scene is out index")));
        EXPECT_THAT(manager().getChildren(), testing::IsEmpty());
        EXPECT_EQ(manager().GetCurrentScene(), 0);
    }
}

TEST_F(StageTest, AStageRunsOnWithoutAPlane)
{
    constexpr int kUnknownPlane = 99;
    playQuietly(2);
    UiTrans::shareUiTrans()->TransScene(20);
    // Set after the change of scene is asked for but before the next step, so the plane is built
    // from this id.
    KestrixGamer::shareKestrixGamer()->m_planeId = kUnknownPlane;
    step();
    ASSERT_TRUE(waitUntil([] { return manager().getGamingTime() > 10; }, 30));
    EXPECT_EQ(plane(), nullptr);
    EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr("there is no plane of type 99")));
}

TEST_F(StageTest, OnlyATouchNearTheSkipButtonEndsTheIntro)
{
    enterStage(2);
    wait(1);
    // The button is 172 wide, and takes touches up to 50 beyond its edge.
    tap({500 - 86 - 51, 480});
    EXPECT_FALSE(manager().isPlaying());
    EXPECT_EQ(manager().getGamingTime(), 0);
    // The left edge is at 500 - 86 = 414: the tap at 363 lies 51 beyond it and this one, at 365,
    // lies 49 beyond.
    tap({500 - 86 - 49, 480});
    EXPECT_TRUE(manager().isPlaying());
    wait(8);
    EXPECT_EQ(countOf("Talking"), 0u);
}

} // namespace
