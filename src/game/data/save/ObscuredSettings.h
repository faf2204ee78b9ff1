#pragma once

// Integers that the settings store holds in an obscured form.

int BKGetIntegerForKey(const char* key, int defaultValue = 0);

/// Does not flush the settings store.
void BKSetIntegerForKey(const char* key, int value);

/// Adds `amount` to a counter that starts at 0, and returns the new count. Does not flush the settings store.
int BKAddIntegerForKey(const char* key, int amount);
