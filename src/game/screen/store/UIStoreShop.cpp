/*
 * Runs the shop side of the store: opening a row's description, drawing a chest, buying an item
 * and building a plane from fragments. Each handler checks or takes the payment first, then grants
 * the goods and saves the progress. A plane or wing plane gained this way has its row moved to the
 * bag, while a consumable stays on sale.
 */
#include "game/screen/store/UIStore.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/MessageBox.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemNames.h"
#include "game/data/Notifications.h"
#include "game/data/PictureName.h"
#include "game/data/SettingKeys.h"
#include "game/data/TextEncoding.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/data/user/ShopItems.h"
#include "game/effect/SoundPlayer.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/LayoutAccess.h"
#include "game/widget/ChestDialog.h"
#include "game/widget/Purse.h"
#include "game/widget/UiUtil.h"

#include <algorithm>

using engine::Widget;

namespace {

constexpr int kChestPrice = 500;

// Headings are items of the same list and receive the same tap handler, so they have to be told
// apart by name.
bool isHeading(const std::string& rowName)
{
    return rowName == "ImageView_29" || rowName == "ImageView_33";
}

// Relies on the order of the shop's rows: whatever comes before the first wing plane can be bought
// again and again.
bool isConsumable(const std::string& item)
{
    return DataUIStore::getIdxByName(item) < ShopRow::kFirstWingPlane;
}

} // namespace

void UIStore::wireShop()
{
    for (Widget* row : m_shop->getItems()) {
        row->setTouchEnabled(true);
        // The name is copied into the handler, which looks the row up again at each tap and so
        // holds no pointer to it.
        row->onTap([this, name = row->getName()] { on_btn_show_detail_shop(name); });
    }
    bindZoomingTap(*m_shop, "btn_choujiang", [this] { on_shop_btn_choujiang(); });

    // Rows absent from the shop are skipped. The handler keeps the pointer to the name, so `item`
    // must be a constant that outlives the button, as the `ItemName` ones do.
    const auto sell = [this](const char* item) {
        if (const Widget* row = rowOf(*m_shop, item))
            bindZoomingTap(*row, "btn_huoqu", [this, item] { on_shop_btn_huoqu(item); });
    };
    sell(ItemName::kShield);
    sell(ItemName::kBomb);
    std::ranges::for_each(ItemName::kWingPlanes, sell);
    std::ranges::for_each(ItemName::kPlanes, sell);

    for (const char* plane : ItemName::kPlanes) {
        if (const Widget* row = rowOf(*m_shop, plane)) {
            bindZoomingTap(*row, "btn_hecheng", [this, plane] { on_shop_btn_hecheng(plane); });
            // The same figure that on_shop_btn_hecheng tests against, so the label and the check
            // agree.
            setNumber(*row, "Label_spit_prace", DataUIStore::getPlaneSpitByName(plane));
        }
    }
}

void UIStore::on_btn_show_detail_shop(const std::string& rowName)
{
    if (isHeading(rowName))
        return;
    // At most one row is open. With A open, a tap on B closes A and opens B; a second tap on B
    // closes it and opens nothing, because `wasOpen` equals the tapped name.
    const std::string wasOpen = std::exchange(m_openRow, "");
    if (!wasOpen.empty())
        describeRow(wasOpen, false);
    if (rowName != wasOpen) {
        m_openRow = rowName;
        describeRow(rowName, true);
    }
    m_shop->refreshView();
}

void UIStore::describeRow(const std::string& rowName, bool open)
{
    auto* row = m_shop->find<engine::ImageView>(rowName);
    if (!row)
        return;
    row->loadTexture(BKResT(open ? "ui3/shop/bg_shop_item_selected" : "ui3/shop/bg_shop_item"));
    // A row without an entry in the table still changes its background but keeps its text.
    const auto* item = std::ranges::find(ShopItemKeyMap, rowName, &ShopItem::listitemKey);
    if (item != ShopItemKeyMap.end())
        setText(*row, "Label_tip", open ? item->longDescription : item->shortDescription);
}

void UIStore::on_shop_btn_choujiang()
{
    engine::log("on_shop_btn_choujiang");
    // Sent before the coins are counted, so refused attempts are reported too.
    ZanvoSdkOsSetEvent("STORE_BUY_CHEST", "STORE_BUY_CHEST");
    if (QvtGetCoinTotall() < kChestPrice) {
        UiUtil::playSound(BK_SOUND_NO::Click);
        return;
    }

    UiUtil::playSound(BK_SOUND_NO::Coin);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Chest);
    QvtSubCoin(kChestPrice);
    // Drawn once, then both shown and credited, so the board cannot display something other than
    // what is granted. The credit does not depend on the board having been created.
    const ChestReward reward = ChestDialog::drawSomeThing();
    if (ChestDialog* board = ChestDialog::create()) {
        board->openBoardAtShop(reward);
        addChild(board);
    }
    ChestDialog::do_get_chest(reward);
    // Comes after the payment and the reward, so the save holds both.
    saveProgress();
    updateLabels();
}

void UIStore::on_shop_btn_huoqu(const std::string& item)
{
    engine::log("on_shop_btn_huoqu");
    UiUtil::playSound(BK_SOUND_NO::Click);
    const bool bought = payFromBothPurses(DataUIStore::getItemPrice(item));
    if (bought) {
        DataUIStore::get_thing(item, 1);
        saveProgress();
        UiUtil::playSound(BK_SOUND_NO::Coin);
        // The other purchases call updateLabels themselves; this one announces the change to
        // whoever observes the coins.
        engine::Notifications::post(Notification::kCoinChanged);
    }

    // Looked up even when the payment failed, since the log line is written either way.
    const std::string rowName = DataUIStore::getListitemKeyByName(item);
    const int itemId = DataUIStore::getQvtIDByListitemKey(rowName);
    engine::log("item_{} buy,current have {}", itemId, QvtGetTotallItemsHave(itemId));
    if (bought && !isConsumable(item))
        move_a_listitem_to_bag_by_name(rowName);
}

void UIStore::on_shop_btn_hecheng(const std::string& plane)
{
    engine::log("on_shop_btn_hecheng");
    const int fragments = BKGetIntegerForKey(SettingKey::kSpit);
    const int needed = DataUIStore::getPlaneSpitByName(plane);
    // Having exactly enough will do: 50 fragments against a need of 50 pass and leave 0.
    if (fragments < needed) {
        engine::showMessageBox(IConvConvert_GBKToUTF8("您的碎片数不足，可通过抽取宝箱或Boss模式获得。"_gb2312), "Tip:");
        return;
    }

    BKSetIntegerForKey(SettingKey::kSpit, fragments - needed);
    DataUIStore::get_thing(plane, 1);
    saveProgress();
    UiUtil::playSound(BK_SOUND_NO::Coin);
    move_a_listitem_to_bag_by_name(DataUIStore::getListitemKeyByName(plane));
    updateLabels();
}
