/*
 * Reads attributes that hold lists of numbers, either into the fixed point arrays of a rule record
 * or into a vector of any length.
 */
#include "content/rules/Fields.h"

namespace content {

void storePoints(std::span<RulePoint> list, std::string_view text, const Element& source, std::string_view what)
{
    // A semicolon separates just as a space does, so "1 2; 3 4" gives four words and two points.
    const std::vector<std::string> words = split(text, " \t\n;");
    if (words.size() % 2 != 0 || words.size() / 2 > list.size())
        fail(source.place(), "{} takes at most {} pairs of numbers", what, list.size());
    for (std::size_t i = 0; i < words.size() / 2; ++i) {
        store(list[i].x, source.toNumber(words[2 * i]), source, what);
        store(list[i].y, source.toNumber(words[2 * i + 1]), source, what);
        // Tested after rounding, so -0.8 is refused as well.
        if (list[i].x == kRuleNone)
            fail(source.place(), "an x of -1 would end {} early", what);
    }
}

std::vector<float> numberList(const Element& source, std::string_view attribute)
{
    std::vector<float> numbers;
    for (const std::string& word : split(source.get(attribute, "")))
        numbers.push_back(source.toNumber(word));
    return numbers;
}

} // namespace content
