#include "game/data/save/ObscuredSettings.h"

#include "engine/core/Settings.h"

#include <cstdint>
#include <string_view>

// A value v is stored as v * kMultiplier + keyOffset(key). Players' settings hold such numbers, so none of these
// constants can change.

namespace {

constexpr std::int64_t kMultiplier = 3;

std::int64_t keyOffset(std::string_view key)
{
    constexpr int kStart = 4099;
    constexpr int kModulus = 251;
    constexpr int kScale = 37;
    constexpr int kDivisor = 5;
    constexpr int kShift = 1013;

    int sum = kStart;
    for (const char byte : key)
        sum += static_cast<unsigned char>(byte);
    return sum % kModulus * kScale / kDivisor + kShift;
}

} // namespace

int BKGetIntegerForKey(const char* key, int defaultValue)
{
    const auto stored = engine::Settings::findInteger(key);
    return stored ? static_cast<int>((*stored - keyOffset(key)) / kMultiplier) : defaultValue;
}

void BKSetIntegerForKey(const char* key, int value)
{
    engine::Settings::setInteger(key, static_cast<int>(value * kMultiplier + keyOffset(key)));
}

int BKAddIntegerForKey(const char* key, int amount)
{
    const int count = BKGetIntegerForKey(key, 0) + amount;
    BKSetIntegerForKey(key, count);
    return count;
}
