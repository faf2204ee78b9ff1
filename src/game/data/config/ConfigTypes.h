#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <span>
#include <vector>

/// Frames of a sprite sheet, first to last. A `first` of -1 means that there is no such animation.
struct ConfigRange {
    int first = 0;
    int last = 0;
};

/// Records by id, each list in the order of the file.
template <typename Record>
using ConfigLists = std::map<int, std::vector<Record>>;

/// Empty for an unknown id.
template <typename Record>
std::span<const Record> configList(const ConfigLists<Record>& lists, int id)
{
    const auto found = lists.find(id);
    return found == lists.end() ? std::span<const Record>() : found->second;
}

/// Null when `position` is outside the list.
template <typename Record>
const Record* configAt(std::span<const Record> list, int position)
{
    const auto index = static_cast<std::size_t>(position);
    return index < list.size() ? &list[index] : nullptr;
}

/// The first record of that grade, or null.
template <typename Record>
const Record* configOfGrade(std::span<const Record> list, int grade)
{
    for (const Record& record : list) {
        if (record.grade == grade)
            return &record;
    }
    return nullptr;
}
