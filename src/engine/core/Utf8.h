#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

/// The bytes of the longest character: one beyond the basic multilingual plane.
inline constexpr std::size_t kLongestCharacter = 4;

/// The text's characters, as views into it. A byte that starts no valid sequence is a character by itself.
std::vector<std::string_view> characters(std::string_view text);

/// The code point of one of those characters; U+FFFD for a stray byte.
char32_t codePoint(std::string_view character);

} // namespace engine::Utf8
