#pragma once

/// The particle effects of `BoomLayer::PlayHalo`; the value numbers the effect's file.
enum class Halo {
    None = -1,
    Embers = 0,
    SmallBlast = 1,
    Flare = 2,
    LargeBlast = 3,
    HugeBlast = 4,
    Firestorm = 7,
    PowerUp = 8,
    EnergyWave = 30,
    Electric = 31,
    ShieldOpen = 32,
    BulletClash = 37,
    Jet = 50, ///< Never ends by itself.
    Debris = 51,
    HitGold = 52,
    HitCyan = 53,
    HitOrange = 54,
    HitWhite = 55,
    HitBlue = 56,
    HitGreen = 57,
    HitTeal = 58,
    HitLime = 59,
};

/// Every halo, each of which has a particle description of its own.
inline constexpr Halo kHalos[] = {
    Halo::Embers,   Halo::SmallBlast, Halo::Flare,    Halo::LargeBlast, Halo::HugeBlast,   Halo::Firestorm,
    Halo::PowerUp,  Halo::EnergyWave, Halo::Electric, Halo::ShieldOpen, Halo::BulletClash, Halo::Jet,
    Halo::Debris,   Halo::HitGold,    Halo::HitCyan,  Halo::HitOrange,  Halo::HitWhite,    Halo::HitBlue,
    Halo::HitGreen, Halo::HitTeal,    Halo::HitLime,
};

/// The sparks of a hit by a plane of that type; `Halo::None` for a type without its own.
Halo planeHitHalo(int planeType);

/// The sparks of a hit by a player bullet: bullet kinds 47 and 48 have their own, the rest take the plane's.
Halo bulletHitHalo(int bulletKind, int planeType);
