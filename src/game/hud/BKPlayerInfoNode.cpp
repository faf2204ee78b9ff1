/*
 * Builds a coin bar that stretches to fit the number it shows. init lays out the pieces once, and
 * refresh then sets the text and both widths from the coin total. It runs on the set-up calls and,
 * between onEnter and onExit, whenever kCoinChanged is posted.
 */
#include "game/hud/BKPlayerInfoNode.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Menu.h"
#include "game/data/DesignSize.h"
#include "game/data/Notifications.h"
#include "game/widget/Purse.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr Size kBackgroundSize{126, 164};
constexpr Size kForegroundSize{126, 33};
constexpr Vec2 kCoinPosition{26, 16.5F};
constexpr Vec2 kAnchorTopLeft{0, 1};
constexpr float kPulseSeconds = 0.5F;

} // namespace

bool BKPlayerInfoNode::init()
{
    m_background = NineSlice::create("coin_bar/coin_bar_bg.png");
    m_foreground = NineSlice::create("coin_bar/coin_bar_fg.png");
    m_coinLabel = smallDigitsOf("18052", DigitColour::Gold);
    if (!m_background || !m_foreground || !m_coinLabel)
        return false;

    setContentSize({kDesignWidth, kDesignHeight});
    m_background->setContentSize(kBackgroundSize);
    // Anchored at the top left, so that the corner stays put and the box grows to the right when
    // refresh widens it.
    addAt(*this, anchored(m_background, kAnchorTopLeft), {0, kDesignHeight});

    m_foreground->setContentSize(kForegroundSize);
    m_foreground->runAction(pulseInOut(kPulseSeconds));
    addAt(*m_foreground, spriteOf("coin_bar/btn_coin.png"), kCoinPosition);
    // The holder has the foreground's size, so the pressed coin lands on the same spot as the
    // normal one.
    Node* pressed = holderOf(spriteOf("coin_bar/btn_coin_pressed.png"), kForegroundSize, kCoinPosition);
    Menu* menu = addAt(*this, Menu::create(), {});
    addAt(*menu, anchored(MenuItem::create(m_foreground, pressed, {}), kAnchorTopLeft), {0, 876});

    addAt(*this, anchored(m_coinLabel, {0, 0.5F}), {48, 862});
    return true;
}

void BKPlayerInfoNode::onEnter()
{
    Node::onEnter();
    // Entering does not refresh by itself: the number changes with a set-up call or the next
    // notification.
    Notifications::observe(this, Notification::kCoinChanged, &BKPlayerInfoNode::refresh);
}

void BKPlayerInfoNode::onExit()
{
    Node::onExit();
    Notifications::stopObserving(this);
}

void BKPlayerInfoNode::refresh()
{
    const int total = coinsInBothPurses();
    m_coinLabel->setString(std::to_string(total));
    m_background->setContentSize({coinBoxWidth(total), kBackgroundSize.height});
    m_foreground->setContentSize({coinBoxWidth(total), kForegroundSize.height});
}
