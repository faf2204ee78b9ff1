/*
 * Exercises the two ranking lists from stored text to screen. Each list is one string of
 * name-score entries closed by a bar, in which a placeholder marks the player's row until a
 * nickname replaces it. Most tests write such a string, save a run, and compare the whole string
 * afterwards, so order and placement are checked together. The rest cover the board's marked row,
 * the nickname entry and the word filter.
 */
#include "engine/core/Settings.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/ScreenTest.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/screen/ranking/NicknameFilter.h"
#include "game/stage/GrivoGameMgr.h"

namespace {

namespace Sight = playtest::Sight;
using engine::Settings::getString;
using engine::Settings::setString;
using Ranking = ScreenTest;

constexpr const char* kStages = GameRanking::kStageListKey;
constexpr const char* kEndless = GameRanking::kEndlessListKey;

TEST_F(Ranking, ParsesWhateverIsStoredWithoutSorting)
{
    // Has to come before the first write to this key, as it reads the built-in list.
    const RankingDatas defaults = GameRanking::getRankingDatas(kStages);
    ASSERT_EQ(defaults.size(), 10U);
    EXPECT_EQ(defaults.front().score, 261149);
    EXPECT_EQ(defaults.back().score, 70000);

    const std::vector<std::pair<const char*, RankingDatas>> cases{
        {"", {}},
        {"A-1|B-20|", {{"A", 1}, {"B", 20}}},
        {"A--5|-7x|tail", {{"A", -5}, {"", 7}}},
        {"A-1|B-2", {{"A", 1}, {"B", 0}}},
    };
    for (const auto& [stored, rows] : cases) {
        setString(kStages, stored);
        EXPECT_EQ(GameRanking::getRankingDatas(kStages), rows) << stored;
    }
}

TEST_F(Ranking, AnEndlessRunReplacesThePlayersRowUntilItHasAName)
{
    setString(kEndless, "A-300|B-200|");
    // A tie goes below the row that was there first.
    save_life_achieve(200);
    EXPECT_EQ(getString(kEndless), "A-300|B-200|#current_user#-200|");
    save_life_achieve(301);
    EXPECT_EQ(getString(kEndless), "#current_user#-301|A-300|B-200|");
    // The latest run counts, not the best: 250 replaces 301.
    save_life_achieve(250);
    replace_current_user_and_save(kEndless);
    EXPECT_EQ(getString(kEndless), "A-300|#current_user#-250|B-200|");

    QvtSetNickName("Ace");
    // Fixes the 250 under the name. Without this step the run of 10 would replace it instead of
    // getting a row of its own.
    replace_current_user_and_save(kEndless);
    save_life_achieve(10);
    EXPECT_EQ(getString(kEndless), "A-300|Ace-250|B-200|#current_user#-10|");
}

TEST_F(Ranking, StageRunsAddUpAndEarnTheBoxOfTheirPlace)
{
    enterStage(2);
    GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    game.SetPlayerCoin(100);
    game.SetSceneMedals(103);
    game.SetEenemyHited(7);
    // 600 + 300 + 2000 = 2900 for each run.
    ASSERT_EQ(GameRanking::get_ranking_score(), 3 * 200 + 100 * 3 + 500 * 2 * 2);

    setString(kStages, "A-9000|B-5000|C-4000|");
    save_user_achieve();
    EXPECT_EQ(getString(kStages), "A-9000|B-5000|C-4000|#current_user#-2900|");
    // Unlike endless runs, stage runs add up: 2 * 2900 = 5800 passes B and takes second place,
    // which is box 1. The first run's fourth place has earned none of the boxes.
    save_user_achieve();
    EXPECT_EQ(getString(kStages), "A-9000|#current_user#-5800|B-5000|C-4000|");

    for (int box = 0; box < BKUserData::kRankingBoxCount; ++box)
        EXPECT_EQ(BKUserData::check_user_if_he_has_ranking_box_waitting_to_get(box), box == 1) << box;
    EXPECT_EQ(BKGetIntegerForKey(GameRanking::kCoinsCollectedKey), 200);
    EXPECT_EQ(BKGetIntegerForKey("UIRANKING_SN_CUP"), 2 * (7 + 103));
}

TEST_F(Ranking, ARowIndexOutsideTheListMarksNobody)
{
    for (const ESceneControlID board : {ESceneControlID::StageRanking, ESceneControlID::EndlessRanking}) {
        // The valid index comes last because the position check after the loop needs a board that
        // shows the mark.
        for (const int index : {-1, -7, 10, 1'000'000, 9}) {
            BKSetIntegerForKey(GameRanking::kStageRowKey, index);
            BKSetIntegerForKey(GameRanking::kEndlessRowKey, index);
            open(board);
            const bool inList = index == 9;
            EXPECT_EQ(Sight::widgets("new").size(), inList ? 1U : 0U) << index;
            // The last visible row normally shows place 8 with 100,000; when the player stands
            // lower, it shows the player's place instead, here 10 with 70,000.
            EXPECT_EQ(text("idx_8_or_later"), inList ? "10" : "8") << index;
            EXPECT_THAT(text("score8_or_later"), testing::StartsWith(inList ? "70,000" : "100,000")) << index;
        }
        EXPECT_NEAR(widget("new").getPositionY(), Sight::centreOf(widget("name_8_or_later")).y, 1.5);
    }
}

TEST_F(Ranking, ClosingTheNicknameEntryNamesOnlyTheStageRow)
{
    setString(kStages, "#current_user#-5|");
    setString(kEndless, "#current_user#-6|");
    open(ESceneControlID::NicknameEntry);
    tap({561, 765});
    EXPECT_EQ(getString(kStages), "AAAA-5|");
    EXPECT_EQ(getString(kEndless), "#current_user#-6|");
    // The default name goes into the row but is not kept as the player's nickname.
    EXPECT_EQ(QvtGetNickName(), nullptr);
}

TEST_F(Ranking, TheFilterStarsOutListedWordsAndCutsWhatIsTooLong)
{
    // The search goes on after each replacement and does not look at its own output: aa, aa, a
    // becomes aaa, not a.
    EXPECT_EQ(m_replace("aaaaa", "aa", "a", -1), "aaa");
    EXPECT_EQ(m_replace("abab", "ab", "x", 1), "xab");
    EXPECT_EQ(m_replace("abab", "", "x", -1), "abab");

    for (const auto& [typed, stored] :
         {std::pair{"Ab7", "Ab7"}, {"xidiot", "x***"}, {"cnmcnm", "******"}, {"abcdefg", "abcdef*"}}) {
        do_filter(typed);
        EXPECT_STREQ(QvtGetNickName(), stored);
    }
}

} // namespace
