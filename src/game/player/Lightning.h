#pragma once

#include "engine/core/Geometry.h"

/// The blue bolts of the shield and the power weapons. They are only a show.
namespace Lightning {

inline constexpr engine::Color kColour{0, 0, 255};

/// A bolt with its crackle, and a halo at each end.
void arc(engine::Vec2 from, engine::Vec2 to);
/// An arc that also bursts into sparks at the enemy.
void strike(engine::Vec2 from, engine::Vec2 enemy);
/// The flash in the middle of the screen that follows a bolt once in `odds` times.
void maybeFlashScreen(int odds);

} // namespace Lightning
