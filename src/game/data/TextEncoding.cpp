/*
 * Wraps iconv for whole buffers, and builds the GB2312 to UTF-8 conversion of strings on top of
 * it.
 */
#include "game/data/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

int IConvConvert(const char* from, const char* to, const char* in, int inLength, char* out, int outSize)
{
    iconv_t converter = iconv_open(to, from);
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return 0;

    auto inLeft = static_cast<std::size_t>(std::max(inLength, 0));
    auto outLeft = static_cast<std::size_t>(std::max(outSize, 0));
    // Done before the conversion, because iconv moves `out` and `outLeft` forward as it writes.
    std::fill_n(out, outLeft, '\0');
    char* input = const_cast<char*>(in); // iconv only reads through it.
    const std::size_t result = iconv(converter, &input, &inLeft, &out, &outLeft);
    iconv_close(converter);
    return result == static_cast<std::size_t>(-1) ? 0 : 1;
}

std::string IConvConvert_GBKToUTF8(const std::string& text)
{
    const auto length = static_cast<int>(std::strlen(text.c_str()));
    // Counts bytes as if each were a character, plus one for the NUL. Two Chinese characters are 4
    // bytes and get 15, of which they fill 6.
    const int room = kUtf8BytesPerGb2312Character * (length + 1);
    std::string converted(static_cast<std::size_t>(room), '\0');
    if (IConvConvert("gb2312", "utf-8", text.c_str(), length, converted.data(), room) == 0)
        return {};
    // The zeros behind the converted text mark its end.
    converted.resize(std::strlen(converted.c_str()));
    return converted;
}
