#pragma once

#include "game/data/TextEncoding.h"
#include "generated/Gb2312Table.h"

#include <algorithm>
#include <array>

namespace Gb2312 {

/// Never defined: reaching it while compiling reports a character that GB2312 lacks.
void characterIsNotInGb2312();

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
        constexpr unsigned kPayload = 0x3F;
        std::size_t length = 0;
        for (std::size_t read = 0; read < Size;) {
            const auto lead = static_cast<unsigned char>(utf8[read++]);
            if (lead < 0x80) {
                bytes[length++] = static_cast<char>(lead);
                continue;
            }
            if (lead >= 0xF0)
                characterIsNotInGb2312();
            unsigned character = lead & 0x1FU;
            for (int following = lead >= 0xE0 ? 2 : 1; following > 0; --following)
                character = character << 6U | (static_cast<unsigned char>(utf8[read++]) & kPayload);
            const char16_t code = codeOf(static_cast<char16_t>(character));
            bytes[length++] = static_cast<char>(code >> 8U);
            bytes[length++] = static_cast<char>(code);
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
