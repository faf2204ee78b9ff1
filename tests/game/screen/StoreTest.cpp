/*
 * Checks the store's layout data against the game's own tables, then buys through the real screen
 * and looks at ownership, coins and the bag. Purchases go through tapInRow, which finds a row by
 * item name, scrolls to it and taps a part of it. The tests set the coin balance before opening
 * the store, and the bag is the same screen after its switch has been tapped.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/data/user/ShopItems.h"
#include "game/screen/ScreenTest.h"

namespace {

namespace Sight = playtest::Sight;

class Store : public ScreenTest {
protected:
    static engine::ListView& shownList() { return *Sight::top<engine::ListView>(); }

    /// Scrolls the row into view first.
    void tapInRow(const std::string& item, std::string_view name)
    {
        engine::ListView& list = shownList();
        engine::Widget* row = list.find(DataUIStore::getListitemKeyByName(item));
        // Turns the row's index into a share of the list: index 3 of 7 rows gives 3 / 6, so 50
        // percent. The list needs at least two rows, as the divisor is the count minus one.
        list.scrollToPercent(
            100.0F * static_cast<float>(list.getIndex(row)) / static_cast<float>(list.getItemCount() - 1), 0, false);
        step(2);
        // Part names repeat from row to row, so the search stays inside this row.
        tapOn(*row->find(name));
    }

    static std::vector<std::string> rowNames()
    {
        std::vector<std::string> names;
        for (const engine::Widget* row : shownList().getItems())
            names.push_back(row->getName());
        return names;
    }
};

// Texts and prices exist both in the layout file and in the code, so a change to one has to be
// made in the other.
TEST_F(Store, TheLayoutsPricesAndDescriptionsAreTheGames)
{
    const engine::Layout* layout = engine::Layout::load("UIStore_1.json");
    ASSERT_TRUE(layout);
    const engine::Widget& shop = *layout->find("shop_panel");
    for (const ShopItem& item : ShopItemKeyMap) {
        if (item.name == ItemName::kSpit || item.name == ItemName::kBox)
            continue;
        const engine::Widget* row = shop.find(item.listitemKey);
        ASSERT_TRUE(row) << item.name;
        EXPECT_EQ(Sight::textOf(*row->find("Label_tip")), item.shortDescription);
        // Its description is compared above, but its price is left out.
        if (item.name == ItemName::kRebornCard)
            continue;
        EXPECT_EQ(Sight::textOf(*row->find("Label_price")), std::to_string(DataUIStore::getItemPrice(item.name)))
            << item.name;
    }
}

TEST_F(Store, TheS07CostsWhatItCostsAtHome)
{
    const int price = DataUIStore::getPlanePriceByName(ItemName::kS07);
    // Sets the balance to one coin less than the price, whatever it was before; the amount added
    // may be negative.
    QvtAddCoin(price - 1 - QvtGetCoinTotall());
    open(ESceneControlID::Store);
    tapInRow(ItemName::kS07, "btn_huoqu");
    EXPECT_FALSE(check_plane_buy(ItemId::kS07));

    QvtAddCoin(1);
    tapInRow(ItemName::kS07, "btn_huoqu");
    EXPECT_TRUE(check_plane_buy(ItemId::kS07));
    // Having exactly the price is enough, and the refused attempt has cost nothing.
    EXPECT_EQ(QvtGetCoinTotall(), 0);
}

TEST_F(Store, AnOpenRowCanBeBoughtAndTakesItsPlaceInTheBag)
{
    QvtAddCoin(100'000);
    open(ESceneControlID::Store);
    tapInRow(ItemName::kGo229, "Label_tip");
    tapInRow(ItemName::kGo229, "btn_huoqu");
    tapInRow(ItemName::kShield, "Label_tip");
    // Opening the shield's row must close the one opened before it.
    EXPECT_EQ(Sight::pictures("bg_shop_item_selected").size(), 1U);
    tapInRow(ItemName::kZhineng, "btn_huoqu");
    tapInRow(ItemName::kP63, "btn_huoqu");

    tapOn(widget("checkBox_bag_or_shop"));
    // The bag has its own fixed order: the Go 229 was bought first but stands last. Rows of items
    // that are not owned are gone.
    EXPECT_THAT(rowNames(), testing::ElementsAre("listitem_shield", "listitem_bomb", "listitem_reborn_card",
                                                 "listitem_zhineng", "listitem_p40", "listitem_p63", "listitem_go229"));
    EXPECT_FALSE(widget("listitem_zhineng").find("btn_zhuangbei")->isTouchEnabled());
    EXPECT_FALSE(widget("listitem_p40").find("btn_zhuangbei")->isTouchEnabled());
    // No equip button has been tapped so far, so these three states follow from the purchases and
    // the starting equipment alone.
    EXPECT_TRUE(widget("listitem_p63").find("btn_zhuangbei")->isTouchEnabled());

    // The labels follow, also with rows that have been dropped from the bag.
    wait(0.6);
    EXPECT_EQ(text("Label_coin"), DataUIStore::get_user_coin_str());
}

} // namespace
