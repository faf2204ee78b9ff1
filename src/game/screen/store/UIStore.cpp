/*
 * Runs the store screen, where a shop list and a bag list share one layout and a check box
 * switches between them. The layout holds a row for each item in its lists, and `init` wires them
 * all before it takes out those that do not fit what the player owns. `m_bagRows` remembers the
 * bag's full set in layout order, so a row that is out of the bag still gets its texts and can go
 * back to its proper place. A row that leaves the shop is replaced by the bag's own row of the
 * same name.
 */
#include "game/screen/store/UIStore.h"

#include "engine/core/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "game/data/DesignSize.h"
#include "game/data/ItemNames.h"
#include "game/data/PictureName.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/ShopItems.h"
#include "game/screen/LayoutAccess.h"

#include <algorithm>
#include <span>

using engine::ScrollEvent;
using engine::Widget;

namespace {

constexpr const char* kShopPanel = "shop_panel";
constexpr const char* kBagPanel = "bag_panel";
constexpr const char* kUpArrow = "tip_up";
constexpr const char* kDownArrow = "tip_down";
constexpr const char* kCoinRow = "listitem_coin";

constexpr int kShownPanelZ = 12;
constexpr int kHiddenPanelZ = 11;
constexpr float kCoinRefreshDelay = 0.5F;

constexpr int kShadeLayers = 5;
constexpr engine::Size kShadeSize{kDesignWidth, 100};
constexpr engine::Color4 kShadeDark{0, 0, 0, 255};
constexpr engine::Color4 kShadeClear{0, 24, 43, 0};

void showPanel(const Widget& layout, const char* name, bool shown)
{
    if (Widget* panel = layout.find(name)) {
        panel->setVisible(shown);
        panel->setZOrder(shown ? kShownPanelZ : kHiddenPanelZ);
    }
}

void removeRow(engine::ListView& list, const Widget* row)
{
    list.removeItem(list.getIndex(row));
}

} // namespace

bool UIStore::init()
{
    // The texts that `updateLabels` shows come from this data, so it is loaded first.
    BKUserData::shareBKUserData()->DataUIStore::loadData();
    m_layout = addLayout(*this, "UIStore_1.json");
    if (!m_layout)
        return false;
    m_shop = listIn(kShopPanel);
    m_bag = listIn(kBagPanel);
    if (!m_shop || !m_bag)
        return false;
    // Has to be taken before `deleteListitemWhenInit` removes rows, or
    // `move_a_listitem_to_bag_by_name` would not find the row to put back.
    m_bagRows = decltype(m_bagRows)(m_bag->getItems().begin(), m_bag->getItems().end());

    showBag(false);
    if (auto* viewSwitch = m_layout->find<engine::CheckBox>("checkBox_bag_or_shop")) {
        // Keeps the check box in step with the shop view just chosen: unchecked is the shop,
        // checked is the bag.
        viewSwitch->setSelected(false);
        viewSwitch->setChangeListener([this](bool selected) { showBag(selected); });
    }
    decorateArrows();
    m_shop->setScrollListener([this](ScrollEvent event) { on_shop_scorll_event(event); });
    bindZoomingTap(*m_layout, "btn_back", [] { requestScreen(ESceneControlID::Home); });
    wireShop();
    wireBag();
    updateLabels();
    // Comes after the wiring, which so still finds every row in its list.
    deleteListitemWhenInit();
    return true;
}

void UIStore::onEnter()
{
    FrontScreen::onEnter();
    observeCoins(kCoinRefreshDelay);
    // The plane in use is looked up on each entry and not in `init`, so the view follows a change
    // made in between.
    doViewShowPlaneSelectedByName(BKUserData::getCurrentUsePlaneName());
    update_button_wingplane_check();
    enableKeypadSoon();
}

engine::ListView* UIStore::listIn(const char* panel) const
{
    // Both panels call their list "listview", so the search has to start at the panel and not at
    // the layout.
    const Widget* holder = m_layout->find(panel);
    return holder ? holder->find<engine::ListView>("listview") : nullptr;
}

Widget* UIStore::rowOf(const engine::ListView& list, const std::string& item)
{
    // Items and rows have different names, and the key map leads from one to the other. The result
    // is null when the list does not hold the row at present.
    return list.findOptional(DataUIStore::getListitemKeyByName(item));
}

// Both arrows get the same shade and picture: the layout turns the lower one upside down.
void UIStore::decorateArrows()
{
    for (const char* name : {kUpArrow, kDownArrow}) {
        Widget* arrow = m_layout->find(name);
        if (!arrow)
            continue;
        // The layers lie on top of each other to deepen the shade: where one lets half of the
        // background through, five let through only 1/32.
        for (int layer = 0; layer < kShadeLayers; ++layer) {
            auto* shade = engine::GradientLayer::create(kShadeDark, kShadeClear, {0, -1});
            shade->setContentSize(kShadeSize);
            shade->setPlacedByCorner(false);
            arrow->addChild(shade);
        }
        // Added after the shades, so that the picture lies on top of them.
        arrow->addChild(engine::ImageView::create(BKResT("ui3/shop/tip_up")));
    }
    // The shop opens at its top, where there is nothing further up to point to.
    setShown(*m_layout, kUpArrow, false);
}

void UIStore::showBag(bool bag)
{
    setPicture(*m_layout, "ImageView_title_name",
               BKResT(bag ? "ui3/shop/label_title_bag" : "ui3/shop/label_title_shop"));
    showPanel(*m_layout, kShopPanel, !bag);
    showPanel(*m_layout, kBagPanel, bag);
    // The arrows belong to the shop list alone, so they are switched off with it.
    setWidgetEnabled(*m_layout, kUpArrow, !bag);
    setWidgetEnabled(*m_layout, kDownArrow, !bag);
}

void UIStore::on_shop_scorll_event(ScrollEvent event)
{
    if (event == ScrollEvent::ToTop)
        engine::log("SCROLLVIEW_EVENT_SCROLL_TO_TOP");
    else if (event == ScrollEvent::ToBottom)
        engine::log("SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM");
    else
        engine::log("SCROLLVIEW_EVENT_SCROLLING");
    // Each arrow is hidden only at its own end of the list. Any other event, anywhere in between,
    // shows both.
    setShown(*m_layout, kUpArrow, event != ScrollEvent::ToTop);
    setShown(*m_layout, kDownArrow, event != ScrollEvent::ToBottom);
}

void UIStore::updateLabels()
{
    const BKUserData& user = *BKUserData::shareBKUserData();
    setText(*m_layout, "Label_coin", DataUIStore::get_user_coin_str());
    setText(*m_layout, "Label_spit", DataUIStore::get_user_spit_str());
    setText(*m_layout, "Label_zongzhanli", DataUIStore::get_user_zongzhanli_str());

    const auto showInBag = [this](const char* rowName, const char* label, const std::string& text) {
        // Searches the remembered rows and not the list itself, so that a row outside the bag has
        // the right text when it is put back. A name without a row is passed over.
        const auto row = std::ranges::find(m_bagRows, rowName, [](const Widget* each) { return each->getName(); });
        if (row != m_bagRows.end())
            setText(**row, label, text);
    };
    showInBag(kCoinRow, "num", DataUIStore::get_user_coin_str());
    showInBag("listitem_spit", "label_spit_listitem", DataUIStore::get_user_spit_str());
    showInBag("listitem_baoxiang", "num", DataUIStore::get_user_box_str());
    showInBag("listitem_shield", "num", DataUIStore::get_user_shield_str());
    showInBag("listitem_bomb", "num", DataUIStore::get_user_bomb_str());
    showInBag("listitem_reborn_card", "num", DataUIStore::get_user_reborn_card_str());
    showInBag("listitem_zhuizong", "label_zhuizong_grade", user.get_grade_zhuizong());
    showInBag("listitem_zhineng", "label_zhineng_grade", user.get_grade_zhineng());
    showInBag("listitem_zhenlie", "label_zhenlie_grade", user.get_grade_zhenlie());
}

// A plane or wing plane is in one list or the other; consumables are in both.
void UIStore::deleteListitemWhenInit()
{
    // The table starts with the consumables, which this skips. An item that the player owns loses
    // its row in the shop, and one not owned loses its row in the bag.
    for (const ShopItem& item : std::span(ShopItemKeyMap).subspan(ShopRow::kFirstWingPlane)) {
        engine::ListView& without = BKUserData::shareBKUserData()->isAcquireItem(item.name) ? *m_shop : *m_bag;
        removeRow(without, rowOf(without, item.name));
    }
    // These two rows leave the bag whatever the player has. The coin row is found by its own name,
    // the others through the item's key.
    removeRow(*m_bag, m_bag->findOptional(kCoinRow));
    removeRow(*m_bag, rowOf(*m_bag, ItemName::kSpit));
    // The count is compared as text, the form in which it is shown. The box row stays out of the
    // bag only when there are none.
    if (DataUIStore::get_user_box_str() == "0")
        removeRow(*m_bag, rowOf(*m_bag, ItemName::kBox));
}

// Expects the name of a row, not of an item. When the shop does not hold that row, for example
// because it was moved before, both lists stay as they are and only the wing plane buttons are
// refreshed.
void UIStore::move_a_listitem_to_bag_by_name(const std::string& rowName)
{
    const int shopIndex = m_shop->getIndex(m_shop->findOptional(rowName));
    if (shopIndex >= 0) {
        engine::log("{}", shopIndex);
        m_shop->removeItem(shopIndex);
        // The open row has just left the shop, so its name must not stay behind as the open one.
        if (m_openRow == rowName)
            m_openRow.clear();

        int rowsAbove = 0;
        // Walks the bag's full set in layout order and counts the rows that are in the bag now;
        // the count at the wanted row is its index. With rows A, B, C and D, of which A and C are
        // in the bag, B is met after one present row and goes in at 1, between A and C.
        for (Widget* row : m_bagRows) {
            if (m_bag->getIndex(row) >= 0)
                ++rowsAbove;
            else if (row->getName() == rowName)
                m_bag->insertItem(row, rowsAbove);
        }
    }
    update_button_wingplane_check();
}
