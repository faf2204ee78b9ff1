/*
 * Sends drags and taps to a carousel, a veil with windows and a dialog, and checks which of them
 * take the touch. The carousel tests look at where the items rest. The modal tests put a button as
 * large as the screen underneath and count the taps that get through to it.
 */
#include "engine/ui/Menu.h"
#include "game/widget/BKTableView.h"
#include "game/widget/Scenery.h"
#include "game/widget/UIGuideWithButtonLayer.h"
#include "game/widget/UiYesDialogSP.h"
#include "support/EffectsTest.h"

using namespace engine;

namespace {

// A carousel of five empty items that opens its paging calls and itemAt() to the tests.
class Ring : public BKTableView {
public:
    Ring()
    {
        setTouchRect({0, 0, 640, 500});
        setItems({Node::create(), Node::create(), Node::create(), Node::create(), Node::create()}, 0);
    }

    using BKTableView::do_anim_left;
    using BKTableView::do_anim_right;
    using BKTableView::itemAt;
};

class CarouselTest : public EffectsTest {
protected:
    // Waits for the slide to end, then expects the middle item at x 288 and its neighbours at 90
    // and 486. The remaining two must be parked outside the screen.
    void expectAtRestOn(int middle)
    {
        wait(0.3);
        EXPECT_EQ(m_ring->getMiddleIndex(), middle);
        for (const int place : {-1, 0, 1}) {
            EXPECT_THAT(m_ring->itemAt(place).getPosition(), IsNear(288 + 198 * place, 90, 0.01F));
            EXPECT_EQ(m_ring->itemAt(place).getScale(), 1);
        }
        for (const int place : {-2, 2})
            EXPECT_EQ(m_ring->itemAt(place).getPosition(), Vec2(1000, 1000));
    }

    Ring* m_ring = add(make<Ring>());
};

TEST_F(CarouselTest, ADragStepsEachPitchAndItsRestDecidesTheLastPage)
{
    // Each drag starts from the page the last one left. Moving right steps back, so 400, two
    // pitches of 198, goes from 0 over 4 to 3. Of the last two, the rest after one pitch is 69.5
    // and turns no further page, or 70.5 and does.
    const struct {
        Vec2 move;
        int middle;
    } drags[] = {{{79, 0}, 0},  {{90, 0}, 4},     {{-90, 0}, 0},   {{100, 90}, 0},
                 {{400, 0}, 3}, {{-267.5, 0}, 4}, {{-268.5, 0}, 1}};
    for (const auto& [move, middle] : drags) {
        SCOPED_TRACE(testing::PrintToString(move));
        const Vec2 start(move.x > 0 ? 100 : 500, 200);
        drag(start, start + move, 0.3);
        expectAtRestOn(middle);
    }

    // Starts above the touch area, which ends at y 500, so the page stays.
    drag({100, 600}, {300, 600}, 0.1);
    expectAtRestOn(1);
}

TEST_F(CarouselTest, APageCommandInTheMiddleOfAnotherLeavesTheItemsInLine)
{
    for (int frames = 1; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        const auto left = [](Ring& ring) { ring.do_anim_left(); };
        const auto right = [](Ring& ring) { ring.do_anim_right(); };
        // The plus turns each lambda into a plain function pointer. Two pages left and one right
        // make one step forward per round, hence the rest on frames % 5.
        for (void (*page)(Ring&) : {+left, +left, +right}) {
            page(*m_ring);
            step(frames);
        }
        expectAtRestOn(frames % 5);
    }
}

class ModalTest : public EffectsTest {
protected:
    ModalTest()
    {
        MenuItem* everywhere =
            MenuItem::create(holderOf(Node::create(), {640, 960}, {}), nullptr, [this] { ++m_tapsBeneath; });
        add(Menu::create({anchored(everywhere, {})}));
    }

    int m_tapsBeneath = 0;
};

TEST_F(ModalTest, TheVeilLetsTouchesAndLightThroughItsWindowsOnly)
{
    add(ColorLayer::create({255, 255, 255, 255}));
    UIGuideWithButtonLayer* veil = UIGuideWithButtonLayer::showOn(scene());
    tap({50, 350});
    veil->addClickableArea(0, 310, 100, 80);
    veil->addClickableArea(300, 0, 10, 10);
    tap({101, 390});
    tap({100, 391});
    EXPECT_EQ(m_tapsBeneath, 0);
    // The fraction is dropped before the test, so 100.9 still counts as the edge at 100, while 101
    // is outside.
    tap({100.9, 390.9});
    tap({305, 5});
    EXPECT_EQ(m_tapsBeneath, 2);

    wait(1.1);
    const Image picture = screenshot();
    // Picture rows count from the top, so height 390 is row 569. Just above the window, the black
    // veil of opacity 179 leaves 76 of the white.
    EXPECT_EQ(picture.at(100, 959 - 390).r, 255);
    EXPECT_NEAR(picture.at(100, 959 - 391).r, 255 - 179, 1);
}

TEST_F(ModalTest, ADialogCallsBackWhileItIsStillThereAndThenCloses)
{
    const Node* parentAtCall = nullptr;
    UiYesDialogSP* dialog = add(UiYesDialogSP::create(Node::create(), [&] { parentAtCall = dialog->getParent(); }));
    // Moves the button from y 578 to 478. A tap at the old place hits nothing but must not reach
    // the button beneath.
    dialog->setPosition(Vec2(0, -100));

    tap({320, 578});
    EXPECT_EQ(m_tapsBeneath, 0);
    tap({320, 478});
    EXPECT_EQ(parentAtCall, &scene());
    EXPECT_EQ(countSounds("buttonclick"), 1);
    tap({320, 478});
    EXPECT_EQ(m_tapsBeneath, 1);
}

} // namespace
