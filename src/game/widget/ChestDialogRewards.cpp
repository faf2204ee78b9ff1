/*
 * Draws the chest's rewards from one table, grants them and words them. `drawSomeThing` turns
 * random rolls into a row of `kPrizes` and hands back only its reward; `do_get_chest` and
 * `makeTips` find the row again by that value, so the amount granted and the amount shown come
 * from the same place. Drawing by itself grants nothing: that waits for a call of `do_get_chest`.
 */
#include "game/widget/ChestDialog.h"

#include "game/data/Gb2312Literal.h"
#include "game/data/ItemId.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/host/ZanvoSdk.h"
#include "game/util/CommonUtil.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct Goods {
    // In GB2312, like the opening words in `makeTips`, so the two are joined first and converted
    // to UTF-8 together.
    const char* name;
    const char* event; ///< Null for none.
    void (*grant)(int amount);
};

constexpr Goods kRebornCards{"个复活卡"_gb2312, nullptr, DataUIStore::add_user_reborn_card_num};
constexpr Goods kShields{"个防护罩"_gb2312, "GET_SHIELD_ON_CHEST",
                         [](int amount) { QvtSetHaveItem(ItemId::kShield, amount); }};
constexpr Goods kBombs{"个炸弹"_gb2312, "GET_BB_ON_CHESTT", [](int amount) { QvtSetHaveItem(ItemId::kBomb, amount); }};
constexpr Goods kCoins{"个金币"_gb2312, "GET_COIN_ON_CHEST", QvtAddCoin};
constexpr Goods kParts{"个碎片"_gb2312, "GET_PARTS_ON_CHEST", DataUIStore::add_user_spit_num};

/// A draw rolls twice, each time from 0 to 99: the first roll picks the goods, the second the amount.
constexpr int kRollBound = 100;

// Rows of the same goods must stand together, with `secondRollTo` rising and 99 in the last, since
// `rollOnce` walks down from the first of them.
struct Prize {
    ChestReward reward;
    const Goods* goods;
    int amount;
    int firstRollFrom;
    int firstRollTo;
    int secondRollTo; ///< From where the row above ends.
};

/// A first roll that no row has, 25 to 29, is rolled again.
constexpr std::array<Prize, 13> kPrizes{{
    {ChestReward::RebornCard, &kRebornCards, 1, 0, 4, 99},
    {ChestReward::ThreeShields, &kShields, 3, 5, 9, 1},
    {ChestReward::TwoShields, &kShields, 2, 5, 9, 6},
    {ChestReward::OneShield, &kShields, 1, 5, 9, 99},
    {ChestReward::ThreeBombs, &kBombs, 3, 10, 24, 1},
    {ChestReward::TwoBombs, &kBombs, 2, 10, 24, 6},
    {ChestReward::OneBomb, &kBombs, 1, 10, 24, 99},
    {ChestReward::Coins2000, &kCoins, 2000, 30, 54, 0},
    {ChestReward::Coins500, &kCoins, 500, 30, 54, 99},
    {ChestReward::Parts200, &kParts, 200, 55, 99, 1},
    {ChestReward::Parts100, &kParts, 100, 55, 99, 6},
    {ChestReward::Parts50, &kParts, 50, 55, 99, 19},
    {ChestReward::Parts20, &kParts, 20, 55, 99, 99},
}};

const Prize* prizeOf(ChestReward reward)
{
    const auto* found = std::ranges::find(kPrizes, reward, &Prize::reward);
    return found == kPrizes.end() ? nullptr : found;
}

std::optional<ChestReward> rollOnce(bool reseed)
{
    const int first = CommonUtil::getRandNum(kRollBound, reseed);
    const auto* prize = std::ranges::find_if(
        kPrizes, [first](const Prize& row) { return first >= row.firstRollFrom && first <= row.firstRollTo; });
    if (prize == kPrizes.end())
        return std::nullopt;

    // Goods whose first row already reaches 99, as the reborn card's does, have one amount and
    // need no second roll.
    const bool comesInAmounts = prize->secondRollTo < kRollBound - 1;
    const int second = comesInAmounts ? CommonUtil::getRandNum(kRollBound, false) : 0;
    // A first roll of 7 starts at three shields; a second of 5 is above that row's 1 and stops at
    // two shields, which reach to 6. The 99 in the last row of the goods ends the walk.
    while (second > prize->secondRollTo)
        ++prize;
    return prize->reward;
}

} // namespace

ChestReward ChestDialog::drawSomeThing()
{
    // Only the first roll reseeds: within one millisecond a reseeded roll would come out the same every time.
    std::optional<ChestReward> reward = rollOnce(true);
    while (!reward)
        reward = rollOnce(false);
    return *reward;
}

void ChestDialog::do_get_chest(ChestReward reward)
{
    const Prize* prize = prizeOf(reward);
    if (!prize)
        return;
    prize->goods->grant(prize->amount);
    if (prize->goods->event)
        ZanvoSdkOsSetEvent(prize->goods->event, std::to_string(prize->amount).c_str());
}

std::string ChestDialog::makeTips(ChestReward reward)
{
    std::string text = "恭喜您获得了"_gb2312;
    // A value without a row leaves just the opening words.
    if (const Prize* prize = prizeOf(reward))
        text += std::to_string(prize->amount) + prize->goods->name;
    return IConvConvert_GBKToUTF8(text);
}
