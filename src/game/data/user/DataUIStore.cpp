/*
 * Answers the shop's questions about names, prices, amounts and ownership, and hands items to the
 * player. Lookups search `ShopItemKeyMap`, and an item's row there decides which helper
 * `get_thing` calls. The helpers record the item in the progress store or the settings store, then
 * send the notifications, analytics events and achievement checks that go with it. No coins are
 * taken here. Ownership is a snapshot made by `loadData`, so a newly granted plane shows in
 * `isAcquireItem` only after the next load.
 */
#include "game/data/user/DataUIStore.h"

#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/PlaneType.h"
#include "game/data/SettingKeys.h"
#include "game/data/ShareScores.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/data/user/ShopItems.h"
#include "game/host/DataCheckMgr.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/widget/UiUtil.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kUnknownItemPrice = 10000;
constexpr int kUnknownPlanePrice = 20000;
constexpr int kUnknownPlaneSpit = 2000;
// Used for the p40 alone: a price of 10000 coins would mean 200 fragments.
constexpr int kCoinsPerSpit = 50;

/// The p40 is missing because its fragments follow its price.
constexpr std::array<std::pair<const char*, int>, 6> kPlaneSpit{{
    {ItemName::kXfu5, 2400},
    {ItemName::kP63, 800},
    {ItemName::kBf109, 1400},
    {ItemName::kGo229, 3000},
    {ItemName::kHen, 1800},
    {ItemName::kS07, 4000},
}};

// What differs between the wing planes when one is granted. `get_thing` picks the row by its
// distance from the first wing plane, so a new wing plane needs a row here at the matching place.
struct WingPlaneGrant {
    E_SCORE_ITEM shareItem;
    const char* eventValue;
};

/// In the order of the shop.
constexpr std::array<WingPlaneGrant, 3> kWingPlaneGrants{{
    {E_SCORE_ITEM_WP1, "WINGMAN_3"},
    {E_SCORE_ITEM_WP2, "WINGMAN_2"},
    {E_SCORE_ITEM_WP3, "WINGMAN_5"},
}};

/// The first row that matches, or one with empty texts and no id.
template <typename Field>
const ShopItem& findItem(Field ShopItem::*field, const Field& value)
{
    // Static, so that the returned reference stays valid after the call.
    static const ShopItem kNoItem;
    const auto* const found = std::ranges::find(ShopItemKeyMap, value, field);
    return found == ShopItemKeyMap.end() ? kNoItem : *found;
}

void addToCounter(const char* key, int amount)
{
    BKAddIntegerForKey(key, amount);
    engine::Settings::flush();
}

void grantWingPlane(const ShopItem& item, const WingPlaneGrant& grant)
{
    // The wing plane is put in use before `kWingPlaneChange` is posted, so that a listener asking
    // for the current one gets the new one.
    BKUserData::setCurrentUseWingPlane(item.name);
    QvtSetHaveItem(item.qvtId, 1);
    engine::Notifications::post(Notification::kShowShareDialog, grant.shareItem);
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_ANY_WING_PLANE);
    ZanvoSdkOsSetEvent("STORE_BUY_WM", grant.eventValue);
    engine::Notifications::post(Notification::kWingPlaneChange);
}

/// The analytics record counts one purchase, however many items it brought.
void grantConsumable(const ShopItem& item, int count, const char* event, const char* eventValue)
{
    QvtSetHaveItem(item.qvtId, count);
    ZanvoSdkOsSetEvent(event, eventValue);
    DataCheckMgr::ITEM(DC_ITEM_BUY, item.name, 1);
}

void announcePlane(int shareItem, const char* eventValue)
{
    engine::Notifications::post(Notification::kShowShareDialog, shareItem);
    ZanvoSdkOsSetEvent("BUY_PLANE", eventValue);
}

// Both plane grants call this last, once the plane has been recorded, so that a check that reads
// ownership counts the new plane.
void checkPlaneAchievements()
{
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_SECOND_PLANE);
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_ALL_PLANES);
}

// The s07 has no entry in the progress store. Owning it means that its settings key holds
// `kS07Owned`, the value that `check_plane_buy` compares with.
void grantS07()
{
    BKSetIntegerForKey(SettingKey::kS07, SettingKey::kS07Owned);
    engine::Settings::flush();
    announcePlane(E_SCORE_ITEM_P_BIG, SettingKey::kS07);
    engine::Notifications::post(Notification::kArsenalShowTip);
    checkPlaneAchievements();
}

void grantStandardPlane(int itemId)
{
    QvtSetHaveItem(itemId, QvtGetTotallItemsHave(itemId) + 1);
    // The share items run parallel to the plane ids: the first plane gives `E_SCORE_ITEM_P0` and
    // the third gives that plus 2. Both enumerations must keep the same order.
    announcePlane(E_SCORE_ITEM_P0 + itemId - ItemId::kFirstPlane, UiUtil::getPlaneNameByTag(itemId));
    checkPlaneAchievements();
}

} // namespace

std::string DataUIStore::getNameByListitemKey(const std::string& key)
{
    return findItem(&ShopItem::listitemKey, key).name;
}

// Items kept in the settings store all carry `ItemId::kNone`, so that id finds the first of them,
// the spit row, and can't tell them apart.
std::string DataUIStore::getListitemKeyByQvtID(int itemId)
{
    return findItem(&ShopItem::qvtId, itemId).listitemKey;
}

std::string DataUIStore::getListitemKeyByName(const std::string& name)
{
    return findItem(&ShopItem::name, name).listitemKey;
}

int DataUIStore::getQvtIDByListitemKey(const std::string& key)
{
    return findItem(&ShopItem::listitemKey, key).qvtId;
}

// The index doubles as the `ShopRow` number. The -1 for an unknown name lies below every row, so a
// "from this row on" test rejects it too.
int DataUIStore::getIdxByName(const std::string& name)
{
    const auto* const found = std::ranges::find(ShopItemKeyMap, name, &ShopItem::name);
    return found == ShopItemKeyMap.end() ? -1 : static_cast<int>(found - ShopItemKeyMap.begin());
}

void DataUIStore::loadData()
{
    // Skips the consumables, which come before the wing planes. The s07 is the one item left that
    // is not in the progress store, and its row has no usable id, so `ItemId::kS07` stands in.
    for (const ShopItem& item : std::span(ShopItemKeyMap).subspan(ShopRow::kFirstWingPlane))
        m_owned[item.name] = check_plane_buy(item.inProgressStore ? item.qvtId : ItemId::kS07);
}

bool DataUIStore::isAcquireItem(const std::string& name) const
{
    const auto found = m_owned.find(name);
    return found != m_owned.end() && found->second;
}

void DataUIStore::add_user_reborn_card_num(int amount)
{
    addToCounter(SettingKey::kRebornCard, amount);
}

void DataUIStore::add_user_spit_num(int amount)
{
    addToCounter(SettingKey::kSpit, amount);
}

std::string DataUIStore::get_user_coin_str()
{
    return std::to_string(QvtGetCoinTotall());
}

std::string DataUIStore::get_user_spit_str()
{
    return std::to_string(BKGetIntegerForKey(SettingKey::kSpit));
}

std::string DataUIStore::get_user_shield_str()
{
    return std::to_string(QvtGetTotallItemsHave(ItemId::kShield));
}

std::string DataUIStore::get_user_bomb_str()
{
    return std::to_string(QvtGetTotallItemsHave(ItemId::kBomb));
}

std::string DataUIStore::get_user_box_str()
{
    return std::to_string(BKGetIntegerForKey(SettingKey::kBox));
}

std::string DataUIStore::get_user_reborn_card_str()
{
    return std::to_string(BKGetIntegerForKey(SettingKey::kRebornCard));
}

std::string DataUIStore::get_user_wanchengdu_str()
{
    // This can do more than read, since working out the percentage may report a new best to the
    // host.
    return std::to_string(BKUserData::get_wangchengdu());
}

std::string DataUIStore::get_user_zongzhanli_str()
{
    return std::to_string(BKUserData::shareBKUserData()->getCurrentUserPlaneFight());
}

int DataUIStore::getPlanePriceByName(const std::string& name)
{
    return getIdxByName(name) >= ShopRow::kFirstPlane ? getItemPrice(name) : kUnknownPlanePrice;
}

int DataUIStore::getPlaneSpitByName(const std::string& name)
{
    if (name == ItemName::kP40)
        return QvtGetItemPrice(ItemId::kP40) / kCoinsPerSpit;
    for (const auto& [plane, spit] : kPlaneSpit) {
        if (name == plane)
            return spit;
    }
    return kUnknownPlaneSpit;
}

int DataUIStore::getItemPrice(const std::string& name)
{
    // Must come before the general lookup: the s07 is not in the progress store, so it would
    // otherwise get the price of an unknown item.
    if (name == ItemName::kS07) {
        const ConfigPlayer* s07 = GameConfig::shareGameConfig()->getConfigPlayer()->getConfigPlayer(PlaneType::kS07);
        return s07 ? s07->price : 0;
    }
    const ShopItem& item = findItem(&ShopItem::name, name);
    return item.inProgressStore ? QvtGetItemPrice(item.qvtId) : kUnknownItemPrice;
}

void DataUIStore::get_thing(const std::string& name, int count)
{
    const int row = getIdxByName(name);
    if (row < 0)
        return;
    const ShopItem& item = ShopItemKeyMap[static_cast<std::size_t>(row)];

    // The tests run from the last rows to the first, and each relies on those above it. The s07
    // also lies past `kFirstPlane`, so testing for planes first would send it to the progress
    // store.
    if (row == ShopRow::kS07) {
        grantS07();
    } else if (row >= ShopRow::kFirstPlane) {
        grantStandardPlane(item.qvtId);
    } else if (row >= ShopRow::kFirstWingPlane) {
        // Turns the shop row into a grant row: the second wing plane gives index 1.
        grantWingPlane(item, kWingPlaneGrants[static_cast<std::size_t>(row - ShopRow::kFirstWingPlane)]);
    } else if (name == ItemName::kShield) {
        grantConsumable(item, count, "STORE_BUY_SHIELD", "BUY_SHIELD");
    } else if (name == ItemName::kBomb) {
        grantConsumable(item, count, "STORE_BUY_BB", "1");
    } else {
        // Only the spit, the box and the reborn card get this far. All three are settings items,
        // so `settingKey` is filled.
        addToCounter(item.settingKey.c_str(), count);
        if (name == ItemName::kRebornCard)
            DataCheckMgr::ITEM(DC_ITEM_BUY, name, count);
    }
}
