/*
 * Guards an int by reversing its bytes and XORing a mask, so 1 is held as 0xA6D35C91; decoding
 * removes the mask first.
 */
#include "game/data/save/ValueGuard.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// Saved progress holds guarded words, so this can never change.
constexpr std::uint32_t kMask = 0xA7D35C91;

} // namespace

int QvtEncrypt(int value)
{
    return static_cast<int>(__builtin_bswap32(static_cast<std::uint32_t>(value)) ^ kMask);
}

int QvtDecrypt(int stored)
{
    return static_cast<int>(__builtin_bswap32(static_cast<std::uint32_t>(stored) ^ kMask));
}

// The 64-bit sum cannot overflow before it is clamped.
void GuardedInt::add(int amount)
{
    using Limits = std::numeric_limits<int>;
    set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{get()} + amount, Limits::min(), Limits::max())));
}
