/*
 * Checks which menu item a finger reaches, which of its images shows and when its callback runs.
 * Items are built from bare sized boxes, as nothing needs drawing, and their callbacks append a
 * letter to `m_taps`, so the string records both which items acted and in what order. `shownImage`
 * reads the state of an item: 0 normal, 1 selected, 2 disabled.
 */
#include "engine/ui/Menu.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

Node* box(float side)
{
    Node* node = Node::create();
    node->setContentSize({side, side});
    return node;
}

class MenuTest : public EngineTest {
protected:
    // The other two images are 300 wide, so an item that took its touch area from them would reach
    // over its neighbour in these tests.
    MenuItem* item(Vec2 position, char name)
    {
        MenuItem* made = MenuItem::create(box(100), box(300), box(300), [this, name] { m_taps += name; });
        made->setPosition(position);
        return made;
    }

    // Exactly one image may be visible. With none the check fails and the index is one past the
    // last image.
    static int shownImage(const MenuItem& menuItem)
    {
        const auto& images = menuItem.getChildren();
        EXPECT_EQ(std::ranges::count_if(images, &Node::isVisible), 1);
        return static_cast<int>(std::ranges::find_if(images, &Node::isVisible) - images.begin());
    }

    std::string m_taps;
};

TEST_F(MenuTest, AnItemIsHitWithinItsNormalImagesUnscaledSizeEvenWhenTransparent)
{
    Node* image = box(100);
    image->setScale(0.1F);
    MenuItem* button = MenuItem::create(image, box(300), [this] { m_taps += 'x'; });
    button->setPosition(Vec2(200, 200));
    button->setOpacity(0);
    add(Menu::create({button}));

    EXPECT_EQ(image->getOpacity(), 0);
    // The normal image counts with its unscaled 100, so the item reaches from 150 to 250; 252 is
    // outside, although the selected image would cover it.
    tap({252, 200});
    EXPECT_EQ(m_taps, "");
    tap({249, 151});
    EXPECT_EQ(m_taps, "x");
}

TEST_F(MenuTest, TheTouchFollowsTheFingerFromItemToItem)
{
    MenuItem* first = item({100, 100}, 'a');
    MenuItem* second = item({300, 100}, 'b');
    add(Menu::create({first, second}));

    press({100, 100});
    EXPECT_EQ(shownImage(*first), 1);
    moveFinger({300, 100});
    EXPECT_EQ(shownImage(*first), 0);
    EXPECT_EQ(shownImage(*second), 1);
    release();
    // x 200 lies between the items. Releasing there cancels the first item, and a touch that
    // begins there is not taken up by the menu when it later reaches one.
    drag({100, 100}, {200, 100}, 0.1);
    drag({200, 100}, {100, 100}, 0.1);
    EXPECT_EQ(m_taps, "b");

    second->setEnabled(false);
    EXPECT_EQ(shownImage(*second), 2);
}

TEST_F(MenuTest, TheLastRegisteredMenuSwallowsUnlessItRefuses)
{
    add(Menu::create({item({100, 100}, 'a')}), 10);
    // This menu is drawn below the first yet receives the touch, because it was added later.
    Node* parent = add(Node::create(), -10);
    MenuItem* button = item({100, 100}, 'b');
    Menu* menu = Menu::create({button});
    parent->addChild(menu);
    tap({100, 100});

    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setEnabled(on); },
        [&](bool on) { button->setEnabled(on); },
        [&](bool on) { button->setVisible(on); },
        [&](bool on) { parent->setVisible(on); },
    };
    for (const auto& turn : switches) {
        turn(false);
        tap({100, 100});
        turn(true);

        // Switched off while it is held, it must not act on the release either.
        press({100, 100});
        turn(false);
        release();
        turn(true);
    }
    // One 'b' from the first tap, then an 'a' for each of the four switches, as the refused tap
    // falls through. The held touches add nothing, not even to the menu below.
    EXPECT_EQ(m_taps, "baaaa");
}

TEST_F(MenuTest, ACallbackMayReplaceItsOwnMenu)
{
    MenuItem* button = item({100, 100}, 'a');
    Menu* menu = add(Menu::create({button}));
    // Forty letters are too many for the usual in-place string storage, so `name` has a block of
    // its own, and reading it after the removal relies on the callback staying alive while it
    // runs.
    button->setCallback([this, menu, name = std::string(40, 'r')] {
        menu->removeFromParent();
        add(Menu::create({item({100, 100}, 'n')}));
        m_taps += name.back();
    });
    // Ends the frame the menu was made in, so the scene is its last holder and the removal can
    // really destroy it.
    step();

    tap({100, 100});
    tap({100, 100});
    EXPECT_EQ(m_taps, "rn");
}

TEST_F(MenuTest, AToggleStepsRoundItsOptions)
{
    MenuItem* on = item({}, 'x');
    MenuItem* off = item({}, 'x');
    MenuToggle* toggle = MenuToggle::create({on, off}, [this](int index) { m_taps += std::to_string(index); });
    toggle->setPosition(Vec2(100, 100));
    // Choosing an option from code does not run the callback: `m_taps` starts with the 0 of the
    // first tap.
    toggle->setSelectedIndex(1);
    add(Menu::create({toggle}));

    press({100, 100});
    EXPECT_EQ(shownImage(*off), 1);
    release();
    EXPECT_TRUE(on->isVisible() && !off->isVisible());
    tap({100, 100});
    // From 1, the last option, the step goes round to 0 and then to 1. The options' own callbacks,
    // which would add an 'x', do not run.
    EXPECT_EQ(m_taps, "01");
}

} // namespace
