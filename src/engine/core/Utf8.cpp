#include "engine/core/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kContinuationBits = 6;

int leadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

std::size_t lengthOfFirst(std::string_view text)
{
    const auto length = static_cast<std::size_t>(leadingOnes(text.front()));
    if (length < 2 || length > kLongestCharacter || length > text.size())
        return 1;
    const auto isContinuation = [](char byte) { return leadingOnes(byte) == 1; };
    return std::ranges::all_of(text.substr(1, length - 1), isContinuation) ? length : 1;
}

char32_t payloadOf(char byte)
{
    return static_cast<unsigned char>(byte) & (0x7FU >> leadingOnes(byte));
}

} // namespace

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, lengthOfFirst(text)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

char32_t codePoint(std::string_view character)
{
    if (character.size() == 1 && leadingOnes(character.front()) > 0)
        return kReplacement;
    char32_t code = 0;
    for (const char byte : character)
        code = code << kContinuationBits | payloadOf(byte);
    return code;
}

} // namespace engine::Utf8
