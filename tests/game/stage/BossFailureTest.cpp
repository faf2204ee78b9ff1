/*
 * Loses a boss-mode gate and checks the failure screen that follows: where it stands, what it is
 * drawn over and what its buttons do. The tests begin with crash(), which returns in the frame
 * where the screen first shows, so later times count from that moment. Meanwhile the crash zoom is
 * still scaling the stage layer, and the tests compare the screen's places in the window with that
 * scale to show that the zoom does not move it.
 */
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "game/boss/BossMgr.h"
#include "game/hud/StatusBar.h"
#include "game/screen/result/UIBossRankingFailed.h"
#include "game/stage/KestrixScene.h"
#include "game/stage/StageTest.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kGate = 20;

UIBossRankingFailed* failureScreen()
{
    return playtest::Sight::top<UIBossRankingFailed>();
}

/// Where each widget of the failure screen shows, in the window. Its two labels are hidden.
std::vector<engine::Rect> placesOnScreen()
{
    std::vector<engine::Rect> places;
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        // Returning here skips the children too, so a widget under a hidden parent is not
        // collected even if its own flag says visible.
        if (!node.isVisible())
            return;
        if (const auto* widget = dynamic_cast<const engine::Widget*>(&node))
            places.push_back(widget->worldTransform().bounds(widget->getBounds()));
        for (const auto& child : node.getChildren())
            collect(*child);
    };
    collect(*failureScreen());
    return places;
}

bool isWhollyInWindow(const engine::Rect& place)
{
    const engine::Size window = engine::winSize();
    // The edges count as inside, so a widget that exactly fills the window passes.
    return place.x >= 0 && place.y >= 0 && place.maxX() <= window.width && place.maxY() <= window.height;
}

float cameraScale()
{
    return GrivoGameMgr::shareGrivoGameMgr()->getStageLayer()->getScale();
}

class BossFailureTest : public StageTest {
protected:
    /// Crashes the plane in a boss-mode gate and steps to the frame in which the failure screen first shows.
    void crash()
    {
        playQuietly(kGate);
        plane()->killPlayer();
        ASSERT_TRUE(waitUntil([] { return failureScreen() != nullptr; }, 5));
    }
};

TEST_F(BossFailureTest, TheScreenStandsWholeAndStillInTheWindowWhileTheCrashZoomRunsBehindIt)
{
    crash();
    const std::vector<engine::Rect> firstFrame = placesOnScreen();
    // Guards the comparisons below: with an empty list they would pass without checking anything.
    ASSERT_GE(firstFrame.size(), 5u);
    for (const engine::Rect& place : firstFrame)
        EXPECT_TRUE(isWhollyInWindow(place)) << testing::PrintToString(place);

    float deepest = cameraScale();
    for (int frame = 0; frame < 5 * playtest::kFramesPerSecond; ++frame) {
        step();
        deepest = std::max(deepest, cameraScale());
        // The rectangles are compared exactly and in tree order, so a widget that moves, appears
        // or vanishes in these five seconds ends the test.
        ASSERT_EQ(placesOnScreen(), firstFrame) << "at frame " << frame << ", camera scale " << cameraScale();
    }
    // Both ends of the zoom are checked. Had the scale never reached 2, the screen standing still
    // would prove nothing.
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(cameraScale(), 1);
}

TEST_F(BossFailureTest, TheScreenCoversTheBattleAndLeavesTheDisplayOverIt)
{
    crash();
    const auto drawn = [](engine::Node& node) -> std::string_view {
        if (dynamic_cast<BossMgr*>(&node))
            return "the boss";
        if (dynamic_cast<UIBossRankingFailed*>(&node))
            return "the failure screen";
        // Other nodes get an empty name, by which the search below leaves them out.
        return dynamic_cast<StatusBar*>(&node) ? "the display" : "";
    };
    std::vector<std::string_view> order;
    for (engine::Node* node : playtest::Sight::nodes([&](engine::Node& node) { return !drawn(node).empty(); }))
        order.push_back(drawn(*node));
    // The order of the found nodes stands for the drawing order, from the back to the front.
    EXPECT_THAT(order, testing::ElementsAre("the boss", "the failure screen", "the display"));
}

struct Press {
    const char* button;
    double secondsAfterItShows;
    const char* leadsTo;

    // GoogleTest finds this by its name and parameter types and uses it to describe the parameter
    // in its output.
    friend void PrintTo(const Press& press, std::ostream* out)
    {
        *out << press.button << " " << press.secondsAfterItShows << " s after it shows";
    }
};

class BossFailureButtonTest : public BossFailureTest, public testing::WithParamInterface<Press> {};

TEST_P(BossFailureButtonTest, EachButtonAnswersATapWhereItShowsFromTheFirstFrame)
{
    crash();
    wait(GetParam().secondsAfterItShows);
    const auto found = playtest::Sight::widgets(GetParam().button);
    ASSERT_EQ(found.size(), 1u);
    // The tap goes to where the button shows at this moment, so the button has to be in the window
    // while the zoom may still be running.
    ASSERT_TRUE(playtest::Sight::isInWindow(*found.front())) << "camera scale " << cameraScale();
    tap(playtest::Sight::centreOf(*found.front()));

    const std::string_view leadsTo = GetParam().leadsTo;
    if (leadsTo == "the gate again") {
        // The plane can be missing while the gate is set up again, so the pointer is tested before
        // isDead() is asked.
        EXPECT_TRUE(waitUntil([] { return !failureScreen() && plane() && !plane()->isDead(); }, 3));
        EXPECT_EQ(manager().GetCurrentScene(), kGate);
    } else {
        EXPECT_TRUE(waitUntil([leadsTo] { return countOf(leadsTo) == 1; }, 3));
    }
}

// The delays spread the taps over the zoom, from the first frame to 2.5 seconds later, and cover
// three buttons.
INSTANTIATE_TEST_SUITE_P(Moments, BossFailureButtonTest,
                         testing::Values(Press{"Button_close", 0, "UIHome"}, Press{"Button_close", 0.5, "UIHome"},
                                         Press{"Button_jixutiaozhan", 1, "the gate again"},
                                         Press{"btn_go_to_upgrade", 2.5, "UIPlaneUpgrade"}));

} // namespace
