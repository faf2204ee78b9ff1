#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <utility>

/// Enciphers or deciphers `data` in place; an empty key changes nothing. The content builder shares this header.
inline void applyRc4(std::string_view key, std::span<std::byte> data)
{
    if (key.empty())
        return;

    std::array<std::uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j = static_cast<std::uint8_t>(j + state[i] + key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    std::uint8_t i = 0;
    j = 0;
    for (std::byte& byte : data) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= std::byte{state[static_cast<std::uint8_t>(state[i] + state[j])]};
    }
}
