#pragma once

#include "engine/core/Geometry.h"

class PlaneBase;
struct ConfigPlayer;

namespace engine {
class Sprite;
}

// What the player's, wing and called-in planes have in common.

inline constexpr int kMainGunKey = 0;
/// Where guns sit on a plane.
inline constexpr engine::Vec2 kNose{0, 50};

/// Null for a type without a record.
const ConfigPlayer* planeConfig(int planeType);

/// Null when the plane's sheet has no such shadow frame.
engine::Sprite* createShadow(int planeType, int frame);

/// Gives the plane its main gun at `grade`, or at its cap, unless its gun has that grade already. False, with a log
/// line, when the gun cannot be made: the plane then has none.
bool fitMainGun(PlaneBase& plane, int grade);
