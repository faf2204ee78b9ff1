/*
 * Fills a carousel with one cell per offer, flies three cells in and keeps the buttons in step
 * with what the player owns and has equipped. init builds everything; afterwards notifications
 * drive the view, and it observes them from onEnter to onExit. m_cells follows the order of
 * kOffers, and the button refresh pairs the two by index.
 */
#include "game/hud/UIShopTableView.h"

#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/PlaneType.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/hud/ShoppingItem.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr int kCellTagBase = 1000;

struct Offer {
    int itemId;
    const char* icon;
    SHOPPING_ITEM_LABEL_TYPE caption;
};

constexpr std::array<Offer, 5> kOffers{{
    {ItemId::kBomb, "shopping/btn_dz.png", SHOPPING_ITEM_LABEL_TYPE::Bomb},
    {ItemId::kZhineng, "shopping/icon_wingplane_0.png", SHOPPING_ITEM_LABEL_TYPE::Zhineng},
    {ItemId::kZhuizong, "shopping/icon_wingplane_2.png", SHOPPING_ITEM_LABEL_TYPE::Zhuizong},
    {ItemId::kZhenlie, "shopping/icon_wingplane_5.png", SHOPPING_ITEM_LABEL_TYPE::Zhenlie},
    {ItemId::kShield, "shopping/icon_shield.png", SHOPPING_ITEM_LABEL_TYPE::Shield},
}};

struct Entrance {
    int place;
    Vec2 from;
    float wait;
};

// Place 0 starts at once, place -1 after 0.1 s and place 1 after 0.2 s. With flights of 0.1 s,
// each cell lands as the next sets off.
constexpr std::array<Entrance, 3> kEntrances{{{-1, {-180, -180}, 0.1F}, {0, {288, -180}, 0}, {1, {792, -180}, 0.2F}}};
constexpr float kEntranceSeconds = 0.1F;

} // namespace

bool UIShopTableView::init(int middle)
{
    for (const Offer& offer : kOffers) {
        ShoppingItem* cell = ShoppingItem::create();
        if (!cell)
            return false;
        cell->setQVTITEM(offer.itemId);
        cell->setTag(kCellTagBase + offer.itemId);
        cell->setIcon(offer.icon);
        cell->setNum(0);
        cell->setLabel(offer.caption);
        m_cells.push_back(cell);
    }
    setTouchRect({0, 0, kDesignWidth, kDesignHeight});
    // The entrance below fetches its cells with itemAt, so the items have to be set first.
    setItems({m_cells.begin(), m_cells.end()}, middle);
    do_anim_in();
    addAt(*this, spriteOf("shopping/sp_frame.png"), slotPosition(0))->runAction(pulseOutIn(1));
    // Sets prices and buttons for the first time; later refreshes come from kWingPlaneChange.
    reSetupItemBtn();
    return true;
}

void UIShopTableView::onEnter()
{
    BKTableView::onEnter();
    Notifications::observe(this, Notification::kWingPlaneChange, &UIShopTableView::reSetupItemBtn);
    Notifications::observe(this, Notification::kTableViewDoRight, &UIShopTableView::event_do_right);
    Notifications::observe(this, Notification::kTableViewDoLeft, &UIShopTableView::event_do_left);
}

void UIShopTableView::onExit()
{
    BKTableView::onExit();
    Notifications::stopObserving(this);
}

void UIShopTableView::do_anim_in()
{
    for (const Entrance& entrance : kEntrances) {
        Node& cell = itemAt(entrance.place);
        cell.setScale(2);
        cell.setPosition(entrance.from);
        cell.runAction(sequence(delay(entrance.wait), spawn(moveTo(kEntranceSeconds, slotPosition(entrance.place)),
                                                            scaleTo(kEntranceSeconds, 1))));
    }
}

void UIShopTableView::reSetupItemBtn()
{
    const int currentWingPlane = BKGetIntegerForKey(SettingKey::kCurrentWingPlane, ItemId::kNone);
    for (std::size_t index = 0; index < kOffers.size(); ++index) {
        const int itemId = kOffers[index].itemId;
        ShoppingItem& cell = *m_cells[index];
        cell.setCoinNum(QvtGetItemPrice(itemId));
        // The bomb and the shield keep Buy whatever the player holds; a wing plane can also be put
        // on or taken off.
        if (PlaneType::isWing(itemId))
            resetWPButton(cell, itemId, currentWingPlane);
        else
            cell.setBtnType(SHOPPING_ITEM_BTN_TYPE::Buy);
    }
}

// A wing plane the player lacks keeps the price set by the caller. An owned one has it replaced by
// 0 and shows Unuse when it is the saved choice, otherwise Use.
void UIShopTableView::resetWPButton(ShoppingItem& cell, int itemId, int currentWingPlane)
{
    if (!QvtIsHaveItem(itemId)) {
        cell.setBtnType(SHOPPING_ITEM_BTN_TYPE::Buy);
        return;
    }
    cell.setCoinNum(0);
    cell.setBtnType(itemId == currentWingPlane ? SHOPPING_ITEM_BTN_TYPE::Unuse : SHOPPING_ITEM_BTN_TYPE::Use);
}
