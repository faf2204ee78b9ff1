/*
 * Drives widgets built from small JSON layouts with simulated touches, then compares screen pixels
 * and an event log. Watched widgets write their name and a sign to the log: "+" for a press, "."
 * for a tap and "x" for a cancelled touch. takeEvents() is read after a group of actions, so one
 * string proves both the order of the events and that no others came.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LayoutFixture.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/TextView.h"

using namespace engine;

namespace {

using WidgetTest = LayoutFixture;

// The picture is 100 by 40 and is centred on its position, so the button covers x 150 to 250 and y
// 180 to 220. The touch points in the tests rest on these edges.
constexpr const char* kButton = R"({"button": "b", "picture": "red.png", "pressed": "green.png", "at": [200, 200]})";

TEST_F(WidgetTest, ATouchEndsOnTheWidgetAndIsCancelledOffIt)
{
    watch(show(kButton).find("b"));

    press({245, 215});
    EXPECT_EQ(pixelAt(200, 200), kGreenPixel);
    moveFinger({300, 200});
    EXPECT_EQ(pixelAt(200, 200), kRedPixel);
    release();
    EXPECT_EQ(takeEvents(), "b+bx");

    // Leaving the button and coming back before the release still counts as a tap. The extra tap
    // at x 255 is 5 px past the right edge and adds nothing to the log.
    press({200, 200});
    moveFinger({400, 200});
    moveFinger({210, 200});
    release();
    tap({255, 200});
    EXPECT_EQ(takeEvents(), "b+b.");

    // Going to the background ends a held touch as cancelled, so no press is left open on return.
    press({200, 200});
    runtime().enterBackground();
    runtime().enterForeground();
    EXPECT_EQ(takeEvents(), "b+bx");
}

TEST_F(WidgetTest, DisabledUntouchableAndDimmedAreSeparate)
{
    Widget& button = watch(show(kButton).find("b"));

    button.setBright(false);
    tap({200, 200});
    EXPECT_EQ(takeEvents(), "b+b.");
    EXPECT_THAT(pixelAt(200, 200).r, testing::AllOf(testing::Gt(50), testing::Lt(200)));

    button.setBright(true);
    button.setTouchEnabled(false);
    // The log is not read here. The empty log at the end of the test covers this tap and the one
    // on the disabled button.
    tap({200, 200});
    EXPECT_EQ(pixelAt(200, 200), kRedPixel);

    button.setTouchEnabled(true);
    button.setEnabled(false);
    tap({200, 200});
    // A disabled button is not drawn although isVisible() still answers true.
    EXPECT_EQ(pixelAt(200, 200).r, 0);
    EXPECT_TRUE(button.isVisible());
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(WidgetTest, ChildrenArePlacedFromTheAnchorAndFoundWithinTheirSubtree)
{
    const Layout& layout = show(R"(
        {"image": "one", "picture": "red.png", "at": [100, 100], "children": [{"panel": "n", "at": [5, 0]}]},
        {"image": "two", "picture": "red.png", "at": [300, 300], "anchor": [0, 0], "children": [
            {"panel": "", "children": [{"label": "n", "text": 12}]}]})");

    // The child is placed from its parent's anchor point, not from the corner: 100 + 5 gives x
    // 105.
    EXPECT_EQ(layout.find("n")->convertToWorldSpace({}), Vec2(105, 100));
    EXPECT_EQ(layout.find("two")->getBoundsInParent(), Rect(300, 300, 100, 40));
    EXPECT_EQ(layout.find("two")->find<TextView>("n")->getText(), "12");

    EXPECT_EQ(layout.find("one")->findOptional("two"), nullptr);
    EXPECT_EQ(layout.find("absent"), nullptr);
    expectErrorNaming("absent");
    // A widget of another type is treated like an absent one: null, and an error with the name
    // asked for.
    EXPECT_EQ(layout.find<Button>("two"), nullptr);
    expectErrorNaming("two");
}

TEST_F(WidgetTest, APlainNodeMayStandBetweenAWidgetAndTheWidgetsBelow)
{
    Layout& layout = show(std::string(kButton) + R"(, {"panel": "p", "at": [300, 300]})");
    // Holds the button while it has no parent, between its removal and its next addChild().
    const RefPtr<Widget> button(&watch(layout.find("b")));
    Node* holder = Node::create();
    holder->setPosition(50, 0);
    button->removeFromParent(false);
    holder->addChild(button);
    layout.find("p")->addChild(holder);

    EXPECT_EQ(layout.find("p")->find("b"), button.get());
    // The positions add up through the plain node: panel 300,300, holder 50,0 and the button's own
    // 200,200 make 550,500.
    EXPECT_EQ(pixelAt(550, 500), kRedPixel);
    tap({550, 500});
    EXPECT_EQ(takeEvents(), "b+b.");
}

TEST_F(WidgetTest, AGroupIsAskedAfterMenusUnlessItsPriorityIsRaised)
{
    MenuItem* item = MenuItem::create("red.png", "red.png", [this] { m_events += "menu"; });
    item->setPosition(Vec2(200, 200));
    add(Menu::create({item}), -1);
    watch(show(kButton).find("b"));

    tap({200, 200});
    EXPECT_EQ(takeEvents(), "menu");
    // A lower number is asked earlier, so one below the menu's priority puts the group first and
    // the menu no longer gets the tap.
    m_group->setTouchPriority(kMenuTouchPriority - 1);
    tap({200, 200});
    EXPECT_EQ(takeEvents(), "b+b.");
}

TEST_F(WidgetTest, AWidgetMovedToAnotherGroupIsHitThereAndMayRemoveThatGroup)
{
    Layout& layout = show(kButton);
    const RefPtr<Widget> button(&watch(layout.find("b")));
    button->removeFromParent(false);
    tap({200, 200});
    EXPECT_EQ(takeEvents(), "");

    TouchGroup* lifted = add(TouchGroup::create());
    lifted->addChild(button);
    // The handler removes the group that is delivering the touch, and watch() replaces the handler
    // while it runs. Forty characters do not fit the usual small-string buffers, so the name lives
    // on the heap; reading it last works only if the closure outlives its own replacement.
    button->onTap([&, name = std::string(40, 'l')] {
        button->removeFromParent(false);
        layout.addChild(button);
        watch(button);
        lifted->removeFromParent();
        m_events += name.back();
    });
    step();
    tap({200, 200});
    tap({200, 200});
    // The first tap logs just "l"; the second reaches the handler that watch() put in its place.
    EXPECT_EQ(takeEvents(), "lb+b.");

    press({200, 200});
    button->removeFromParent();
    release();
    EXPECT_EQ(takeEvents(), "b+bx");
}

TEST_F(WidgetTest, ACheckBoxChangesOverAtEachTap)
{
    auto* box =
        show(R"({"check": "c", "picture": "red.png", "selected": "green.png", "at": [200, 200]})").find<CheckBox>("c");
    box->setChangeListener([this](bool selected) { m_events += selected ? "1" : "0"; });

    tap({200, 200});
    EXPECT_EQ(pixelAt(200, 200), kGreenPixel);
    // A finger that is dragged off the box does not change it.
    drag({200, 200}, {400, 200}, 0.1);
    tap({200, 200});
    // Setting the state from code does not call the listener, so the log holds only the two taps:
    // on, then off.
    box->setSelected(true);
    EXPECT_EQ(takeEvents(), "10");
}

TEST_F(WidgetTest, ABarFillsFromItsLeftEdge)
{
    auto* bar = show(R"({"bar": "b", "picture": "red.png", "at": [200, 200]})").find<LoadingBar>("b");
    // The bar starts at x 150 and is 100 wide, so 30 percent ends at 180; the two pixels lie 2 px
    // to either side.
    bar->setPercent(30);
    EXPECT_EQ(pixelAt(178, 200), kRedPixel);
    EXPECT_EQ(pixelAt(182, 200).r, 0);

    // Values above 100 are clamped: the bar ends at its full width, x 250.
    bar->setPercent(250);
    EXPECT_EQ(pixelAt(248, 200), kRedPixel);
    EXPECT_EQ(pixelAt(252, 200).r, 0);
}

TEST_F(WidgetTest, TheMessageBoxIsModalAndOutlastsAChangeOfScene)
{
    writeFile(std::string(kMessageBoxLayout), R"({"widgets": [{"label": "title", "text": "提示"}, {"label": "text"},
        {"button": "ok", "picture": "red.png", "at": [400, 400]}]})");
    watch(show(kButton).find("b"));
    // Even a group with a very early priority must get no touch while the box is open.
    m_group->setTouchPriority(-1000);
    const auto shownTitle = [] {
        return dynamic_cast<Widget&>(*currentMessageBox()->getChildren().front()).find<TextView>("title")->getText();
    };

    showMessageBox("first", "");
    EXPECT_EQ(shownTitle(), "");
    // A second message takes the place of the first: one tap on the button leaves no box behind.
    showMessageBox("second", "Tip:");
    EXPECT_EQ(shownTitle(), "Tip:");
    tap({200, 200});
    EXPECT_EQ(takeEvents(), "");
    tap({400, 400});
    EXPECT_EQ(currentMessageBox(), nullptr);

    showMessageBox("third", "");
    // The box does not belong to the scene, so it survives the replacement, and the back key still
    // closes it.
    Director::shared().replaceScene(Scene::create());
    step();
    EXPECT_NE(currentMessageBox(), nullptr);
    back();
    EXPECT_EQ(currentMessageBox(), nullptr);
}

} // namespace
