#pragma once

#include "engine/core/Utf8.h"
#include "game/data/TextEncoding.h"
#include "generated/Gb2312Table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Gb2312 {

/// Never defined: reaching it while compiling reports a character that GB2312 lacks.
void characterIsNotInGb2312();

inline constexpr char32_t kFirstNonAscii = 0x80;

constexpr char16_t codeOf(char16_t character)
{
    const auto* const found = std::ranges::lower_bound(kCharacters, character);
    if (found == kCharacters.end() || *found != character)
        characterIsNotInGb2312();
    return kCodes[static_cast<std::size_t>(found - kCharacters.begin())];
}

/// A UTF-8 literal, encoded by the compiler. No character grows, so the text fits the literal's size.
template <std::size_t Size>
struct Text {
    consteval Text(const char (&utf8)[Size])
    {
        std::size_t length = 0;
        for (std::string_view rest(utf8, Size); !rest.empty();) {
            const std::string_view character = rest.substr(0, engine::Utf8::lengthOfFirst(rest));
            rest.remove_prefix(character.size());
            const char32_t code = engine::Utf8::codePoint(character);
            if (code < kFirstNonAscii) {
                bytes[length++] = character.front();
                continue;
            }
            if (code > std::numeric_limits<char16_t>::max())
                characterIsNotInGb2312();
            const char16_t gb2312 = codeOf(static_cast<char16_t>(code));
            bytes[length++] = static_cast<char>(gb2312 >> 8U);
            bytes[length++] = static_cast<char>(gb2312);
        }
    }

    std::array<char, Size> bytes{};
};

} // namespace Gb2312

/// A built-in text: readable in the source, GB2312 in the program. `IConvConvert_GBKToUTF8` makes it fit to show.
template <Gb2312::Text text>
constexpr const char* operator""_gb2312()
{
    return text.bytes.data();
}
