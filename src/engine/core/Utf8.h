#pragma once

#include <bit>
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::Utf8 {

/// The bytes of the longest character: one beyond the basic multilingual plane.
inline constexpr std::size_t kLongestCharacter = 4;

/// What a stray byte stands for.
inline constexpr char32_t kReplacement = 0xFFFD;

namespace detail {

constexpr int leadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// The range that the byte after a lead may take, which refuses overlong forms, surrogates and whatever lies
/// beyond U+10FFFF; the bytes after it are any continuation.
constexpr bool secondFits(unsigned char lead, unsigned char second)
{
    switch (lead) {
    case 0xE0:
        return second >= 0xA0;
    case 0xED:
        return second < 0xA0;
    case 0xF0:
        return second >= 0x90;
    case 0xF4:
        return second < 0x90;
    default:
        return lead >= 0xC2 && lead <= 0xF4;
    }
}

} // namespace detail

/// The bytes of the text's first character, 0 for no text. A byte that starts no valid sequence is a character by
/// itself.
constexpr std::size_t lengthOfFirst(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto length = static_cast<std::size_t>(detail::leadingOnes(text.front()));
    if (length < 2 || length > kLongestCharacter || length > text.size()
        || !detail::secondFits(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1])))
        return 1;
    for (const char byte : text.substr(1, length - 1)) {
        if (detail::leadingOnes(byte) != 1)
            return 1;
    }
    return length;
}

/// The code point of one character as lengthOfFirst() finds it; kReplacement for a stray byte.
constexpr char32_t codePoint(std::string_view character)
{
    constexpr int kContinuationBits = 6;
    if (character.size() == 1 && detail::leadingOnes(character.front()) > 0)
        return kReplacement;
    char32_t code = 0;
    for (const char byte : character)
        code = code << kContinuationBits | (static_cast<unsigned char>(byte) & (0x7FU >> detail::leadingOnes(byte)));
    return code;
}

/// The text's characters, as views into it.
std::vector<std::string_view> characters(std::string_view text);

} // namespace engine::Utf8
