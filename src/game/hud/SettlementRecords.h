#pragma once

/// What the settlement of a campaign stage stores and reports, apart from what it shows. All of it concerns the game
/// manager's current stage and run.
namespace SettlementRecords {

/// Achievements, star flags, coins, leaderboard and progress. Once for each cleared stage.
void bankRun();

int bestScore();
/// Stores the run's ranking score and gives true if it beats the stage's best.
bool recordScore();
/// Play time, lives left and the achievement for coins.
void recordRunTotals();

/// The stars of this run, 1 to 3.
int starCount();
/// Reports them and stores a new record. True when they earn the chest: two or more, and more than ever before.
bool recordStars();

} // namespace SettlementRecords
