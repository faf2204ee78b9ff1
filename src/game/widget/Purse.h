#pragma once

// The two purses of a stage: the coins picked up in this run, which the game manager holds, and the stored ones.

int coinsInBothPurses();

/// Pays with the run's coins first and the stored ones for the rest, and reports the spending if stored coins are
/// touched. False, with nothing spent, when both together are too few.
bool payFromBothPurses(int price);

/// The width of the box behind a coin counter that shows `total`.
float coinBoxWidth(int total);
