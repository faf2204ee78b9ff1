#pragma once

#include <string>
#include <vector>

/// One row of a leaderboard.
struct RankingItemData {
    std::string name;
    int score = 0;

    bool operator==(const RankingItemData&) const = default;
};

/// A leaderboard, best first.
using RankingDatas = std::vector<RankingItemData>;

/// The two local leaderboards. Each is one string in the settings store, a "name-score|" for every row.
class GameRanking {
public:
    static constexpr const char* kStageListKey = "ranking_info";
    static constexpr const char* kEndlessListKey = "life_rankinglist_data";

    /// Obscured integers: the index of the player's row in each list, -1 when unknown.
    static constexpr const char* kStageRowKey = "current_player_ranking_idx";
    static constexpr const char* kEndlessRowKey = "current_life_ranking_idx";

    /// The coins picked up in all stage runs so far; an obscured integer.
    static constexpr const char* kCoinsCollectedKey = "UIRANKING_SN_ACQUIREMENT_COINS";

    /// The name of the player's row until it takes a nickname.
    static constexpr const char* kCurrentUser = "#current_user#";

    /// The list stored under `key`, or the built-in one while nothing is stored. Never fails and never sorts.
    static RankingDatas getRankingDatas(const char* key);

    /// What the current stage run is worth, from the game manager's counters.
    static int get_ranking_score();
};

/// The index of the last row that still has the placeholder name, or -1.
int get_current_player_ranking_idx(const RankingDatas& list);

/// After a stage run, cleared or abandoned: adds it to the lifetime counters and to the player's row of the
/// stage list, and awards the box of a place in the first three. Does not flush the settings store.
void save_user_achieve();

/// After an endless run: the player's row takes `distance`, also when that is lower. Does not flush.
void save_life_achieve(int distance);

/// Gives the stored nickname, if there is one, to the placeholder rows of a list; rewrites it and flushes.
void replace_current_user_and_save(const char* key);

/// Gives `name` to the placeholder rows of a list; rewrites it and flushes.
void rename_current_user_and_save(const char* key, const std::string& name);
