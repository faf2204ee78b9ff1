/*
 * Stores the two local leaderboards as text and updates the player's row after a run. Each change
 * reads the whole list, edits it in memory and writes it back. A stage run adds its score to the
 * row, while an endless run overwrites it, and both then move the row to its place. The player is
 * recognised by the placeholder name alone, so renaming the row ends its link with later runs.
 */
#include "game/screen/ranking/GameRanking.h"

#include "engine/core/Settings.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/util/CommonUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

// Serves both keys until something is stored. It has to be in descending order, because nothing
// sorts a list after reading it.
constexpr const char* kDefaultList = "Falcon-261149|Swift-242739|Raven-200050|Comet-180000|Ember-170000|"
                                     "Heron-150000|Maple-125000|Gale-100000|Wren-85000|Rookie-70000|";
constexpr char kNameEnd = '-';
constexpr char kScoreEnd = '|';

// The factors are 64-bit so that the products and sums of a score cannot overflow an int before
// saturated cuts them to its range.
constexpr std::int64_t kPointsPerMedal = 200;
constexpr std::int64_t kPointsPerCoin = 3;
constexpr std::int64_t kStageBonus = 500;

int saturated(std::int64_t score)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Removes the text up to `end`, and `end`, from the front of `text` and returns it; nothing without an `end`.
std::optional<std::string> takeField(std::string_view& text, char end)
{
    const std::size_t length = text.find(end);
    // Without the separator the text is left untouched.
    if (length == std::string_view::npos)
        return std::nullopt;
    std::string field(text.substr(0, length));
    text.remove_prefix(length + 1);
    return field;
}

// Replaces the whole stored list; flushing is left to the callers.
void store(const char* key, const RankingDatas& list)
{
    std::string text;
    for (const RankingItemData& row : list)
        text += fmt::format("{}{}{}{}", row.name, kNameEnd, row.score, kScoreEnd);
    engine::Settings::setString(key, text);
}

/// Rescores the placeholder rows of a stored list, starting one at 0 when there is none. The last of them then moves
/// to just above the first row with a lower score; its new index is returned.
int rescorePlayer(const char* key, const std::function<int(int)>& newScore)
{
    RankingDatas list = GameRanking::getRankingDatas(key);
    if (get_current_player_ranking_idx(list) < 0)
        list.push_back({GameRanking::kCurrentUser, 0});
    for (RankingItemData& row : list) {
        if (row.name == GameRanking::kCurrentUser)
            row.score = newScore(row.score);
    }

    // The index cannot be -1 here, as a missing row was added above.
    const auto oldPlace = list.begin() + get_current_player_ranking_idx(list);
    // Copied because the erase destroys the row.
    const RankingItemData player = *oldPlace;
    list.erase(oldPlace);
    // Relies on the rest being in descending order. On a tie the player goes below the equal rows;
    // 190000 in the built-in list lands under Raven at index 3.
    const auto newPlace = std::ranges::find_if(list, [&](const auto& row) { return row.score < player.score; });
    // Taken before the insertion, which invalidates newPlace.
    const auto index = static_cast<int>(newPlace - list.begin());
    list.insert(newPlace, player);
    store(key, list);
    return index;
}

void addRunToLifetimeCounters()
{
    const GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    const int destroyed = game.GetEnemyDestroyed();
    const int hits = game.GetEenemyHited();
    const int medals = game.GetSceneMedals();
    BKAddIntegerForKey("UIRANKING_SN_DESTROY_ENEMY_PLANE", destroyed);
    BKAddIntegerForKey("UIRANKING_SN_TIME", static_cast<int>(game.getGamingTime()));
    BKAddIntegerForKey("UIRANKING_SN_HIT", hits);
    BKAddIntegerForKey("UIRANKING_SN_ACQUIREMENT_PROPS", medals);
    // The medal count already includes the coins, so they are part of this sum too.
    BKAddIntegerForKey("UIRANKING_SN_CUP", hits + medals + destroyed);
    BKAddIntegerForKey(GameRanking::kCoinsCollectedKey, game.GetPlayerCoin());
}

} // namespace

RankingDatas GameRanking::getRankingDatas(const char* key)
{
    const std::string stored = engine::Settings::getString(key, kDefaultList);
    std::string_view rest = stored;
    RankingDatas list;
    // Takes name and score by turns: "Wren-85000|" gives Wren, then 85000. The name ends at the
    // first '-', so a minus sign after it stays with the score.
    while (const std::optional<std::string> name = takeField(rest, kNameEnd))
        list.push_back({*name, CommonUtil::str2int(takeField(rest, kScoreEnd).value_or(""))});
    return list;
}

int GameRanking::get_ranking_score()
{
    const GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    // Coins count in the medal value too.
    const int coins = game.GetPlayerCoin();
    // Keeps a coin from being paid twice. With 10 medals of which 4 are coins, a kill score of
    // 1000 and stage 2, the result is 1000 + 200 * 6 + 3 * 4 + 500 * 4 = 4212.
    const int otherMedals = game.GetSceneMedals() - coins;
    const int stage = game.GetCurrentScene();
    return saturated(game.getKillScore() + kPointsPerMedal * otherMedals + kPointsPerCoin * coins
                     + kStageBonus * stage * stage);
}

int get_current_player_ranking_idx(const RankingDatas& list)
{
    const auto last = std::find_if(list.rbegin(), list.rend(),
                                   [](const RankingItemData& row) { return row.name == GameRanking::kCurrentUser; });
    // Without a match, last equals rend() and the result is 0 - 1 = -1.
    return static_cast<int>(list.rend() - last) - 1;
}

// Reads the run from the game manager, so its counters must still hold that run.
void save_user_achieve()
{
    addRunToLifetimeCounters();
    const std::int64_t runScore = GameRanking::get_ranking_score();
    // runScore is 64-bit, so the sum is formed without overflow and then limited.
    const int index = rescorePlayer(GameRanking::kStageListKey, [&](int score) { return saturated(score + runScore); });
    if (index < BKUserData::kRankingBoxCount)
        BKUserData::set_got_ranking_box(index);
}

void save_life_achieve(int distance)
{
    rescorePlayer(GameRanking::kEndlessListKey, [distance](int) { return distance; });
}

void replace_current_user_and_save(const char* key)
{
    const char* nickname = QvtGetNickName();
    // Without a nickname the placeholder is replaced by itself, and the list keeps its content.
    rename_current_user_and_save(key, nickname ? nickname : GameRanking::kCurrentUser);
}

void rename_current_user_and_save(const char* key, const std::string& name)
{
    RankingDatas list = GameRanking::getRankingDatas(key);
    for (RankingItemData& row : list) {
        if (row.name == GameRanking::kCurrentUser)
            row.name = name;
    }
    // From here the list has no placeholder row unless name is the placeholder itself, so the next
    // run starts a new row at 0.
    store(key, list);
    engine::Settings::flush();
}
