/*
 * Writes geometry and colours as text for GoogleTest, which finds PrintTo by argument-dependent
 * lookup, so the overloads must stay in the namespace of their types.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <ostream>

// How failed comparisons show the engine's values.
namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The unary plus promotes each channel to an integer, so one held in a byte prints as a number and
// not as a character.
inline void PrintTo(Color4 color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace engine
