/*
 * Checks the chest from three sides: how often each reward is drawn, how the dialog reacts to
 * touches, and what a reward adds to the player's goods. The draw and the grant are static calls
 * and need no dialog, so only the middle test puts one on screen.
 */
#include "game/widget/ChestDialog.h"
#include "engine/render/SpriteFrame.h"
#include "game/data/ItemId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "support/EffectsTest.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using ChestTest = EffectsTest;

// The clock stands still during a draw, so a redraw that reseeded would never end.
TEST_F(ChestTest, TheOddsHoldAndARedrawEnds)
{
    constexpr int kDraws = 60'000;
    constexpr double kPercent[] = {5.26, 4.89, 0.26, 0.11, 14.68, 0.79, 0.32, 26.05, 0.26, 37.89, 6.16, 2.37, 0.95};
    std::map<int, int> counts;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++counts[static_cast<int>(ChestDialog::drawSomeThing())];
        // Moves the clock on, so that the next draw does not start from the same time.
        step();
    }

    // A kind that was never drawn, or one beyond the table, changes this count.
    ASSERT_EQ(counts.size(), std::size(kPercent));
    for (const auto& [kind, count] : counts) {
        const double expected = kPercent[kind - 1] * kDraws / 100;
        // The root of the expected count is roughly its standard deviation. The rarest kind, at
        // 0.11 percent, is expected 66 times and may be off by about 32.
        EXPECT_NEAR(count, expected, 4 * std::sqrt(expected)) << "kind " << kind;
    }
}

TEST_F(ChestTest, ADragDrawsNothingAndAMissingFrameStillEndsTheDraw)
{
    int draws = 0;
    bool closed = false;
    // The reference keeps the dialog alive after it has left the scene, so that its parent can
    // still be asked for.
    const RefPtr<ChestDialog> chest(add(ChestDialog::create([&](ChestReward) { ++draws; }, [&] { closed = true; })));
    chest->openBoardWithCount(1, 1);
    drag({300, 300}, {310, 300}, 0.1);
    EXPECT_EQ(draws, 0);

    // Takes away the pictures that the opening needs; the draw must still call back once and
    // close.
    FrameCache::clear();
    tap({300, 300});
    step(2);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("drawbox_box_0.png")));
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(chest->getParent(), nullptr);
}

using ChestRewardTest = GameTest;

TEST_F(ChestRewardTest, EachRewardGrantsWhatItsTextSays)
{
    const auto holdings = [] {
        return std::map<std::string, int>{{"复活卡", BKGetIntegerForKey(SettingKey::kRebornCard)},
                                          {"防护罩", QvtGetTotallItemsHave(ItemId::kShield)},
                                          {"炸弹", QvtGetTotallItemsHave(ItemId::kBomb)},
                                          {"金币", QvtGetCoinTotall()},
                                          {"碎片", BKGetIntegerForKey(SettingKey::kSpit)}};
    };
    // The order matters: the place in this list, counted from 1, is the number of the reward.
    const std::pair<std::string, int> rewards[] = {
        {"复活卡", 1}, {"防护罩", 1},  {"防护罩", 2}, {"防护罩", 3}, {"炸弹", 1},   {"炸弹", 2},   {"炸弹", 3},
        {"金币", 500}, {"金币", 2000}, {"碎片", 20},  {"碎片", 50},  {"碎片", 100}, {"碎片", 200},
    };
    waitForSaves();
    auto expected = holdings();
    int kind = 0;
    for (const auto& [goods, amount] : rewards) {
        const auto reward = static_cast<ChestReward>(++kind);
        ChestDialog::do_get_chest(reward);
        // The sums carry over from reward to reward, and all goods are compared, so a reward that
        // also changes another kind is caught.
        expected[goods] += amount;
        EXPECT_EQ(holdings(), expected);
        EXPECT_EQ(ChestDialog::makeTips(reward), "恭喜您获得了" + std::to_string(amount) + "个" + goods);
    }
    // One past the last of the 13 rewards, which must grant nothing.
    ChestDialog::do_get_chest(static_cast<ChestReward>(14));
    EXPECT_EQ(holdings(), expected);
}

} // namespace
