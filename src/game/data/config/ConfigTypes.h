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
