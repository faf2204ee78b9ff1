/*
 * Changes screens in the running game and then reads the scene tree through Sight to see which
 * screen is there. One group of tests sends requests through the fixture, with a step or a wait so
 * that the change can happen. The other calls the UiTrans singleton with stage ids or asks it for
 * the next stage. Switcher and Router are two names for the same fixture, so both groups start
 * from the same setup.
 */
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "game/app/KestrixGamer.h"
#include "game/data/SceneId.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/screen/ScreenTest.h"
#include "game/screen/UiTrans.h"
#include "game/screen/ranking/GameRanking.h"

namespace {

namespace Sight = playtest::Sight;
using Switcher = ScreenTest;
using Router = ScreenTest;

TEST_F(Switcher, DropsARequestWhileAnotherIsPendingAndKeepsTheHomeScreen)
{
    const UIHome* home = Sight::top<UIHome>();
    requestScreen(ESceneControlID::Store);
    step();
    // The first request is one step old and still pending here, so this one is dropped and not
    // queued: half a second later the store is on screen.
    requestScreen(ESceneControlID::Achievements);
    wait(0.5);
    EXPECT_EQ(Sight::ofClass("UIStore").size(), 1U);

    open(ESceneControlID::Home);
    // Comparing pointers proves that the same home object is back, not a new one of the same
    // class.
    EXPECT_EQ(Sight::top<UIHome>(), home);
}

TEST_F(Switcher, HomeCanBeRequestedFromHome)
{
    open(ESceneControlID::Home);
    open(ESceneControlID::Home);
    tapOn(widget("btn_store"));
    wait(0.2);
    EXPECT_EQ(Sight::ofClass("UIStore").size(), 1U);
}

TEST_F(Switcher, AnUnknownScreenLeavesTheCloudsAndTheOverlay)
{
    open(ESceneControlID{42});
    EXPECT_EQ(engine::Director::shared().getRunningScene()->getChildren().size(), 2U);
    EXPECT_EQ(Sight::ofClass("MoveCloud").size(), 1U);
    EXPECT_EQ(Sight::ofClass("UIBaseLayer").size(), 1U);
}

TEST_F(Router, EachSceneIdGetsItsMap)
{
    const std::map<std::string, std::vector<int>> idsOfMap{
        {"ShanghaiScene", {0, 9, 12, 18, 27, 30}},
        {"OceanScene", {1, 17, 19, 35}},
        {"TibetScene", {2, 6, 20, 24}},
        {"NewDelhiScene", {3, 11, 15, 21, 29, 33}},
        {"EgyptScene", {4, 7, 10, 14, 16, 22, 25, 28, 32, 34}},
        {"NanjiScene", {5, 8, 13, 23, 26, 31}},
    };
    for (const auto& [map, ids] : idsOfMap) {
        for (const int id : ids) {
            UiTrans::shareUiTrans()->TransScene(id);
            step();
            // Ids 0 and 9 share a map, so a count of one also shows that the earlier scene has
            // left the tree.
            EXPECT_EQ(Sight::ofClass(map).size(), 1U) << id;
            EXPECT_EQ(KestrixGamer::shareKestrixGamer()->m_sceneId, id);
        }
    }
}

TEST_F(Router, AFinishedCampaignEndsOnTheLeaderboardUnderTheNickname)
{
    for (int stage = 0; stage < SceneId::kStageCount; ++stage)
        QvtFinishedScene(stage);
    // The placeholder stands in places 2 and 3. Both rows must show the nickname, while the saved
    // row is 2, the better of the two places.
    engine::Settings::setString(GameRanking::kStageListKey, "A-9|#current_user#-8|#current_user#-7|");
    QvtSetNickName("Ace");

    UiTrans::shareUiTrans()->TransSceneMode();
    wait(0.5);
    EXPECT_EQ(BKGetIntegerForKey(GameRanking::kStageRowKey), 2);
    EXPECT_EQ(text("name2"), "Ace");
    EXPECT_EQ(text("name3"), "Ace");
}

} // namespace
