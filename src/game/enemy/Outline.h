#pragma once

#include "game/data/rule/RuleRecords.h"
#include "game/util/GeometryUtil.h"

#include <span>
#include <vector>

// An outline is an even number of points, of which 0-1, 2-3 and so on are separate segments.

inline engine::Vec2 toVector(RulePoint point)
{
    return {point.x, point.y};
}

std::vector<engine::Vec2> toVectors(std::span<const RulePoint> points);

/// Offers the segments, moved to `origin`, to `test` in order, and stops at the first that it accepts.
template <typename Test>
bool anySegment(std::span<const engine::Vec2> outline, engine::Vec2 origin, Test test)
{
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) {
        const Segment segment{origin + outline[i], origin + outline[i + 1]};
        if (test(segment.data()))
            return true;
    }
    return false;
}

/// The outline has at least one segment.
engine::Vec2 randomSegmentMiddle(std::span<const engine::Vec2> outline);
