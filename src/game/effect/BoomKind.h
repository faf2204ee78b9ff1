#pragma once

/// The explosions of `BoomLayer::Play`.
enum class BoomKind {
    Small = 0,
    Medium = 1,
    Glint = 2, ///< A halo without fire.
    Flare = 3, ///< A halo without fire.
    Large = 4,
    Spark = 5, ///< A bullet's impact.
    Blaze = 6, ///< The flames of a burning aircraft.
    Muzzle = 7,
    FireColumn = 8,
    Exhaust = 9, ///< A super missile's launch.
};

constexpr int kBoomKindCount = 10;
