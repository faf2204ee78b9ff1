/*
 * Builds one shop cell and carries out what its button does. The owner creates the cell, then
 * fills it through the setters; the item id set there decides what a press buys, equips or
 * reports. A purchase takes the payment first, then delivers the item, plays the icon animation
 * and posts a coin notification. Choosing a wing plane updates the running game and the store and
 * posts a notification too. The cell never changes its own button, so the owner must call
 * setBtnType again after such a change.
 */
#include "game/hud/ShoppingItem.h"

#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/PlaneType.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/host/ZanvoSdk.h"
#include "game/widget/BKTableView.h"
#include "game/widget/Purse.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr int kBackgroundTag = 1002;
constexpr int kMenuTag = 5050;

/// By `SHOPPING_ITEM_LABEL_TYPE`.
constexpr std::array kCaptions{
    "dp/label/label_xuli.png",          "dp/label/label_zhadan.png",         "dp/label/label_zhenlieliaoji.png",
    "dp/label/label_zhinengliaoji.png", "dp/label/label_zhuizongliaoji.png", "tp/label_gaojizhupao.png",
    "tp/label_fanghudun.png",
};

MenuItem* buttonOf(const char* normal, const char* pressed, MenuItem::Callback onPress)
{
    // The pressed picture also serves for the disabled state, which setBtnType uses.
    return MenuItem::create(spriteOf(normal), spriteOf(pressed), spriteOf(pressed), std::move(onPress));
}

std::string wingmanName(int itemId)
{
    // Numbered from the first wing plane, which is WINGMAN_0, so this makes sense only for ids
    // that PlaneType::isWing accepts.
    return fmt::format("WINGMAN_{}", itemId - PlaneType::kFirstWing);
}

void chooseWingPlane(int itemId)
{
    KestrixGamer::shareKestrixGamer()->m_wingPlaneId = itemId;
    BKSetIntegerForKey(SettingKey::kCurrentWingPlane, itemId);
    // Posted last, so that listeners already find the new choice in both the running game and the
    // store.
    Notifications::post(Notification::kWingPlaneChange);
}

} // namespace

bool ShoppingItem::init()
{
    // The labels are the parts that can fail, so they are made before anything is added to the
    // cell.
    m_countLabel = smallDigitsOf("", DigitColour::White);
    m_priceLabel = smallDigitsOf("1000", DigitColour::Gold);
    if (!m_countLabel || !m_priceLabel)
        return false;

    setContentSize(BKTableView::kCellSize);
    addCentred(*this, spriteOf("shopping/sp_item_bg.png"))->setTag(kBackgroundTag);
    m_icon = addAt(*this, Sprite::create(), {48, -44});
    addAt(*this, anchored(m_countLabel, {}), {100, 126});
    addAt(*this, anchored(m_priceLabel, {0.5F, 0}), {92, 57});
    m_coinIcon = addAt(*this, spriteOf("shopping/icon_coin.png"), {45, 69});
    m_timesSign = addAt(*this, spriteOf("shopping/icon_x.png"), {88, 137});
    m_caption = addAt(*this, Sprite::create(), {90, 155});
    return true;
}

void ShoppingItem::setIcon(const char* picture)
{
    m_icon->initWithFile(picture);
}

void ShoppingItem::setNum(int count)
{
    // An empty string rather than "0", since a count of 0 means that the item has no count to
    // show.
    m_countLabel->setString(count == 0 ? "" : std::to_string(count));
    if (count == 0) {
        m_timesSign->setVisible(false);
        m_icon->setPosition(Vec2(90, 106));
    }
}

void ShoppingItem::setCoinNum(int price)
{
    m_priceLabel->setString(price == 0 ? "" : std::to_string(price));
    // Set on every call, so the coin comes back when a price follows a 0.
    m_coinIcon->setVisible(price != 0);
}

void ShoppingItem::setLabel(SHOPPING_ITEM_LABEL_TYPE type)
{
    // The enum's order must match kCaptions. A value past the end leaves the caption as it was,
    // and a negative one becomes a huge index and is refused as well.
    if (const auto index = static_cast<std::size_t>(type); index < kCaptions.size())
        m_caption->initWithFile(kCaptions[index]);
}

void ShoppingItem::setBtnType(SHOPPING_ITEM_BTN_TYPE type)
{
    // The old menu goes first, so repeated calls replace the button instead of stacking them, and
    // None leaves the cell without one.
    removeChildByTag(kMenuTag);
    MenuItem* button = createButton(type);
    if (!button)
        return;
    button->setPosition(Vec2(90, 32));
    // m_planeId is an index among the planes, while ownership is looked up by item id, hence the
    // offset. It is checked only here, so a change of plane or a new purchase needs another call.
    button->setEnabled(check_plane_buy(KestrixGamer::shareKestrixGamer()->m_planeId + ItemId::kFirstPlane));
    addChild(Menu::create({button}), 0, kMenuTag);
}

// The callbacks read the item id when pressed, not when the button is made, so setQVTITEM may come
// after setBtnType. TopGrade has an empty callback, and None gives null.
MenuItem* ShoppingItem::createButton(SHOPPING_ITEM_BTN_TYPE type)
{
    switch (type) {
    case SHOPPING_ITEM_BTN_TYPE::Buy:
        return buttonOf("ui2/ttt/btn_huoqu_2.jpeg", "ui2/ttt/btn_huoqu_2_pressed.jpeg", [this] { on_btn_buy(); });
    case SHOPPING_ITEM_BTN_TYPE::Use:
        return buttonOf("button/btn_use.png", "button/btn_use_pressed.png", [this] { on_btn_use(); });
    case SHOPPING_ITEM_BTN_TYPE::Unuse:
        return buttonOf("button/btn_unuse.png", "button/btn_unuse_pressed.png", on_btn_unuse);
    case SHOPPING_ITEM_BTN_TYPE::TopGrade:
        return MenuItem::create(spriteOf("button/btn_max_grade_disable.png"), nullptr, {});
    case SHOPPING_ITEM_BTN_TYPE::None:
        break;
    }
    return nullptr;
}

void ShoppingItem::on_btn_buy()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    // Without enough money the press ends here, after the click sound, with nothing delivered,
    // animated or reported.
    if (!payFromBothPurses(QvtGetItemPrice(m_itemId)))
        return;

    UiUtil::playSound(BK_SOUND_NO::Coin);
    DataUIStore::get_thing(DataUIStore::getNameByListitemKey(DataUIStore::getListitemKeyByQvtID(m_itemId)), 1);
    // A second purchase can arrive while the last animation still runs. Stopping it and resetting
    // the scale lets each one start from normal size.
    m_icon->stopAllActions();
    m_icon->setScale(1);
    // A bought item's icon swells as it fades in, then settles back.
    constexpr float kSwellSeconds = 0.4F;
    constexpr float kSwellScale = 4;
    constexpr float kSettleSeconds = 0.5F;
    // The fade and the swell to four times the size run together for 0.4 seconds, then 0.5 seconds
    // of settling follow, 0.9 in all.
    m_icon->runAction(sequence(spawn(fadeIn(kSwellSeconds), ease(Ease::BackIn, scaleTo(kSwellSeconds, kSwellScale))),
                               ease(Ease::ExponentialInOut, scaleTo(kSettleSeconds, 1))));
    Notifications::post(Notification::kCoinChanged);
    reportPurchase();
}

void ShoppingItem::reportPurchase() const
{
    // Purchases of other kinds send no event.
    if (PlaneType::isWing(m_itemId))
        ZanvoSdkOsSetEvent("BUY_WINGMAN", wingmanName(m_itemId).c_str());
    else if (m_itemId == ItemId::kBomb)
        ZanvoSdkOsSetEvent("BUY_BB", "1");
    else if (m_itemId == ItemId::kShield)
        ZanvoSdkOsSetEvent("BUY_SHIELD", "BUY_SHIELD");
}

void ShoppingItem::on_btn_use()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    // Only wing planes can be equipped, so for other items a press does no more than click.
    if (!PlaneType::isWing(m_itemId))
        return;
    chooseWingPlane(m_itemId);
    ZanvoSdkOsSetEvent("WINGMAN_SELECT", wingmanName(m_itemId).c_str());
}

void ShoppingItem::on_btn_unuse()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    // Static because taking off the wing plane does not depend on this cell's item: kNone replaces
    // whichever one was chosen.
    chooseWingPlane(ItemId::kNone);
}
