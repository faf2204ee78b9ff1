/*
 * Checks how lists and pages scroll, coast, come to rest and share touches with the widgets inside
 * them. The fixtures build the view from JSON and record touch events in `m_events`; the list also
 * gathers its scroll events in `m_scrolls`, and the pages write the number of the page reached
 * into `m_events`. Twenty rows of 40 make 800, so the list of 200 can scroll by 600, and at offset
 * 0 row 0 is centred at y 280.
 */
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A list over x 100..200 and y 100..300, with twenty rows of 40 that each hold a small button on the right.
class ListViewTest : public LayoutFixture {
protected:
    ListViewTest()
    {
        std::string rows;
        // Rows are named by their number. The comma after the last one is accepted by the parser.
        for (int row = 0; row < 20; ++row) {
            rows += fmt::format(R"({{"image": "{}", "picture": "red.png", "touchable": true, "children": [
                {{"button": "b", "picture": "green.png", "scale": 0.3, "at": [30, 0]}}]}},)",
                                row);
        }
        m_list = show(R"({"list": "l", "at": [100, 100], "size": [100, 200], "children": [)" + rows + "]}")
                     .find<ListView>("l");
        // Watches the row and the button inside it, so the record tells which of the two took a
        // touch.
        for (Widget* row : m_list->getItems())
            watch(watch(row).find("b"));
        m_list->setScrollListener([this](ScrollEvent event) { m_scrolls.push_back(event); });
    }

    float centreOf(int index) const { return m_list->getItem(index)->convertToWorldSpace({}).y; }

    ListView* m_list = nullptr;
    std::vector<ScrollEvent> m_scrolls;
};

TEST_F(ListViewTest, AButtonWinsOverItsRowAndADragTapsNeither)
{
    tap({120, 240});
    tap({180, 240});
    // Five pixels are too few to count as a drag, so the row still gets its tap and the list does
    // not move.
    drag({120, 240}, {120, 245}, 0.1);
    EXPECT_EQ(takeEvents(), "1+1.b+b.1+1.");
    EXPECT_EQ(m_list->getOffset(), 0);

    press({180, 160});
    slideTo({180, 260}, 0.5);
    // Holding still before the release takes the speed away; otherwise the list would coast on.
    wait(0.3);
    release();
    wait(1);
    EXPECT_EQ(takeEvents(), "b+bx");
    // The finger moved 100; the list falls about 10 short of that, the way gone before the touch
    // became a drag.
    EXPECT_NEAR(m_list->getOffset(), 90, 4);
}

TEST_F(ListViewTest, RowsOutsideAreNeitherDrawnNorHit)
{
    EXPECT_EQ(pixelAt(120, 102), kRedPixel);
    // Row 5 would fill y 60 to 99, just below the list, and must be clipped there.
    EXPECT_EQ(pixelAt(120, 97).r, 0);
    tap({120, 90});
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(ListViewTest, AFlickCoastsEverSlowerAndAFingerCatchesIt)
{
    drag({120, 120}, {120, 220}, 0.1);
    // Larger than a first frame could move, so the first comparison passes.
    float lastMove = 1000;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = m_list->getOffset();
        step();
        const float move = m_list->getOffset() - before;
        EXPECT_THAT(move, testing::AllOf(testing::Gt(0), testing::Lt(lastMove)));
        lastMove = move;
    }

    takeEvents();
    const float caughtAt = m_list->getOffset();
    // A tap on a coasting list stops it and must not reach the row under the finger.
    tap({120, 200});
    wait(1);
    EXPECT_EQ(m_list->getOffset(), caughtAt);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(ListViewTest, AFlickCoastsAlsoWhenASlowDisplayDeliversItInBursts)
{
    press({120, 120});
    moveFinger({120, 170});
    step(5);
    // The second half of the movement and the release come with no frame between them, yet the
    // flick's speed must still be found.
    moveFinger({120, 220});
    release();
    wait(1);
    // The finger went 100, so the rest must come from coasting.
    EXPECT_GT(m_list->getOffset(), 250);
}

TEST_F(ListViewTest, ItTellsOfItsEndsAfterTheScrolling)
{
    m_list->scrollToPercent(100, 0.01F, false);
    step(2);
    EXPECT_THAT(m_scrolls, ElementsAre(ScrollEvent::Scrolling, ScrollEvent::ToBottom));
    // At offset 600 the last row fills y 100 to 140.
    EXPECT_EQ(centreOf(19), 120);

    m_list->scrollToPercent(10, 0.2F, true);
    wait(0.3);
    // 10 % of the 600 that can be scrolled, which is neither end, so no end is reported.
    EXPECT_EQ(m_list->getOffset(), 60);
    EXPECT_EQ(m_scrolls.back(), ScrollEvent::Scrolling);

    // Pulls back 50 of the 60 at speed; the list must stop at 0 and not run past it.
    drag({120, 290}, {120, 240}, 0.05);
    wait(1);
    EXPECT_EQ(m_list->getOffset(), 0);
    EXPECT_EQ(m_scrolls.back(), ScrollEvent::ToTop);
}

TEST_F(ListViewTest, ItLinesUpAgainWhenItemsComeGoOrGrow)
{
    // Held, because removing the row from the list would otherwise destroy it.
    const RefPtr<Widget> kept(m_list->getItem(0));
    m_list->removeItem(0);
    // After the first removal the indices run from 0 to 18, so 19 is out of range and nothing
    // happens.
    m_list->removeItem(19);
    m_list->insertItem(kept, 1);
    tap({120, 280});
    tap({120, 240});
    EXPECT_EQ(takeEvents(), "1+1.0+0.");

    m_list->find<ImageView>("1")->loadTexture("tall.png");
    step();
    // The row is now 120 high: it fills y 180 to 300, which puts the next one at 140 to 180.
    EXPECT_EQ(centreOf(0), 240);
    EXPECT_EQ(centreOf(1), 160);

    m_list->scrollToPercent(100, 0, false);
    step();
    while (m_list->getItemCount() > 2)
        m_list->removeItem(2);
    // The two rows left need 120 + 40 = 160 of the 200, so there is nothing to scroll and the
    // offset must fall back from the end.
    EXPECT_EQ(m_list->getOffset(), 0);
}

TEST_F(ListViewTest, AHorizontalListRunsFromTheLeft)
{
    m_list->setDirection(Direction::Horizontal);
    m_list->setSpacing(10, 5);
    // From the left edge at 100: margin 5, the first row 100, gap 10, then half of the second row,
    // 50.
    EXPECT_EQ(m_list->getItem(1)->convertToWorldSpace({}), Vec2(265, 200));

    m_list->scrollToPercent(100, 0, false);
    step();
    EXPECT_EQ(m_scrolls.back(), ScrollEvent::ToRight);
    // The last row ends 5 before the right edge at 200, so its centre is 200 - 5 - 50.
    EXPECT_EQ(m_list->getItem(19)->convertToWorldSpace({}).x, 145);
}

class PageViewTest : public LayoutFixture {
protected:
    PageViewTest()
    {
        m_pages = show(R"({"pages": "p", "at": [100, 100], "size": [400, 200], "children": [
            {"panel": ""}, {"panel": "", "children": [{"panel": "mark", "at": [200, 50]}]}, {"panel": ""}]})")
                      .find<PageView>("p");
        m_pages->setTurnListener([this] { m_events += std::to_string(m_pages->getCurrentPage()); });
    }

    Vec2 mark() const { return m_pages->find("mark")->convertToWorldSpace({}); }

    PageView* m_pages = nullptr;
};

TEST_F(PageViewTest, PagesSlideAndTurnAlsoToThePageShown)
{
    // Page 1 waits one width to the right: 100 + 400 + 200 = 700. Once shown, the mark is at 300.
    EXPECT_EQ(mark(), Vec2(700, 150));
    m_pages->scrollToPage(0);
    // The pages are 0 to 2, so 3 is ignored, while asking for the page already shown still reports
    // a turn.
    m_pages->scrollToPage(3);
    step(2);
    EXPECT_EQ(takeEvents(), "0");

    m_pages->scrollToPage(1);
    step(4);
    EXPECT_THAT(mark().x, testing::AllOf(testing::Gt(300), testing::Lt(700)));
    // The turn is reported when the page has come to rest, not while it slides.
    EXPECT_EQ(takeEvents(), "");
    wait(0.5);
    EXPECT_EQ(mark(), Vec2(300, 150));
    EXPECT_EQ(takeEvents(), "1");
}

TEST_F(PageViewTest, ItStillTurnsAfterLeavingTheSceneWithCleanUp)
{
    const RefPtr<Node> kept(m_group);
    // Removal with cleanup drops a node's scheduled work, so the view must be able to start its
    // sliding afresh afterwards.
    kept->removeFromParent();
    scene().addChild(kept);
    m_pages->scrollToPage(2);
    wait(0.5);
    EXPECT_EQ(takeEvents(), "2");
}

TEST_F(PageViewTest, ADragComesToRestOnAPage)
{
    const struct {
        float distance;
        double seconds;
        const char* page;
    } drags[] = {{-80, 1, "0"}, {-80, 0.05, "1"}, {-260, 2, "2"}, {-200, 0.1, "2"}, {190, 0.05, "1"}};
    for (const auto& [distance, seconds, page] : drags) {
        drag({300, 200}, {300 + distance, 200}, seconds);
        wait(0.5);
        EXPECT_EQ(takeEvents(), page) << distance << " in " << seconds;
    }

    m_pages->setTouchEnabled(false);
    drag({450, 200}, {150, 200}, 0.1);
    // Page 1 is still shown: with touch off, even a long, fast drag moves nothing.
    EXPECT_EQ(mark(), Vec2(300, 150));
}

} // namespace
