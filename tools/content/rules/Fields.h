#pragma once

#include "content/core/Error.h"
#include "content/markup/Element.h"
#include "game/data/rule/RuleRecords.h"

#include <cmath>
#include <limits>

namespace content {

/// Stores `value`, rounded, in a field of a rule record. Throws, naming `source` and `what`, when it does not fit.
template <typename Field>
void store(Field& field, double value, const Element& source, std::string_view what)
{
    const double rounded = std::round(value);
    if (!(rounded >= std::numeric_limits<Field>::min() && rounded <= std::numeric_limits<Field>::max()))
        fail(source.place(), "{} of {} does not fit its field", what, rounded);
    field = static_cast<Field>(rounded);
}

/// Stores seconds as milliseconds. Throws when they are negative or do not fit.
template <typename Field>
void storeTime(Field& field, double seconds, const Element& source, std::string_view what)
{
    if (seconds < 0)
        fail(source.place(), "{} is negative", what);
    constexpr double kMillisecondsPerSecond = 1000;
    store(field, seconds * kMillisecondsPerSecond, source, what);
}

/// Fills a list of points from "x y; x y" or "x y x y". Throws when there are too many, or an x would end the list.
void storePoints(std::span<RulePoint> list, std::string_view text, const Element& source, std::string_view what);

/// The numbers of an attribute, however many there are; none when it is absent.
std::vector<float> numberList(const Element& source, std::string_view attribute);

/// The bytes of a rule file, for the package.
template <typename File>
std::string ruleBytes(const File& file)
{
    const auto bytes = file.encode();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The position of the record in the table, to which it is added unless it is there already.
template <typename Record>
int intern(std::vector<Record>& table, const Record& record)
{
    const auto isSame = [&](const Record& other) {
        return std::ranges::equal(std::as_bytes(std::span(&other, 1)), std::as_bytes(std::span(&record, 1)));
    };
    const auto position = std::ranges::find_if(table, isSame) - table.begin();
    if (position == std::ssize(table))
        table.push_back(record);
    return static_cast<int>(position);
}

} // namespace content
