#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t kNicknameLimit = 6;

/// `text` with the first `count` occurrences of `word` replaced, or all of them for -1. Occurrences do not overlap,
/// and what was put in is not searched again. An empty word changes nothing.
std::string m_replace(std::string_view text, std::string_view word, std::string_view replacement, int count);

/// Stars out the words of the resource "data.txt", cuts what is then too long and stores the result as the nickname,
/// without saving the progress store.
void do_filter(std::string_view nick);
