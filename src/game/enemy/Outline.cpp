/*
 * Converts rule points to engine vectors and picks the middle of a random outline segment.
 */
#include "game/enemy/Outline.h"

#include "game/data/Random.h"

std::vector<engine::Vec2> toVectors(std::span<const RulePoint> points)
{
    std::vector<engine::Vec2> vectors(points.size());
    std::ranges::transform(points, vectors.begin(), toVector);
    return vectors;
}

engine::Vec2 randomSegmentMiddle(std::span<const engine::Vec2> outline)
{
    // Six points make segments 0 to 2; segment 2 joins points 4 and 5.
    const auto segment = static_cast<std::size_t>(Random::below(static_cast<int>(outline.size() / 2)));
    return GeometryUtil::midpoint(outline[2 * segment], outline[2 * segment + 1]);
}
