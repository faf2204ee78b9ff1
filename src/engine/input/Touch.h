#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in design pixels. The id stays the same from its began to its end.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Lower numbers are asked first.
inline constexpr int kMenuTouchPriority = -128;

} // namespace engine
