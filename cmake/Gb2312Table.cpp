// Prints the header that lets the compiler encode built-in texts as GB2312, from what iconv knows of it.

#include <iconv.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// Writes every unit as a hexadecimal escape, which the backslash of the next one ends.
void printText(const char* name, const std::u16string& text)
{
    std::printf("inline constexpr std::u16string_view %s{u\"", name);
    for (const char16_t unit : text)
        std::printf("\\x%x", static_cast<unsigned>(unit));
    std::printf("\", %zu};\n", text.size());
}

} // namespace

int main()
{
    iconv_t converter = iconv_open("GB2312", "UTF-16BE");
    std::u16string characters;
    std::u16string codes;
    // ASCII is left out. The bound must stay below 0xFFFF: a char16_t can't exceed it, so
    // including it would loop forever.
    for (char16_t character = 0x80; character < 0xFFFF; ++character) {
        std::array<char, 2> in{static_cast<char>(character >> 8U), static_cast<char>(character)};
        std::array<unsigned char, 2> out{};
        char* inCursor = in.data();
        char* outCursor = reinterpret_cast<char*>(out.data());
        std::size_t inLeft = in.size();
        std::size_t outLeft = out.size();
        // Zero means an exact conversion, and no space left means that it gave two bytes.
        if (iconv(converter, &inCursor, &inLeft, &outCursor, &outLeft) == 0 && outLeft == 0) {
            characters += character;
            // Both strings grow together, so equal indices belong together; bytes B0 and A1 become
            // 0xB0A1.
            codes += static_cast<char16_t>(out[0] << 8U | out[1]);
        }
    }

    std::printf("#pragma once\n#include <string_view>\nnamespace Gb2312 {\n");
    printText("kCharacters", characters);
    printText("kCodes", codes);
    std::printf("}\n");
    return characters.empty() ? 1 : 0;
}
