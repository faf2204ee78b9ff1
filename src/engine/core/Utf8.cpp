/*
 * Splits a text into views of its characters, where a stray byte comes out as a character by
 * itself.
 */
#include "engine/core/Utf8.h"

namespace engine::Utf8 {

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, lengthOfFirst(text)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

} // namespace engine::Utf8
