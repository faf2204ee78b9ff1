#pragma once

/// The effects of `SoundPlayer::Play`. Every other number is silent.
enum class SoundId {
    Hit = 0,
    SmallBlast = 1,
    MediumBlast = 2,
    FlyIn = 3,
    BigSkill = 4,
    Pickup = 5,
    Bonus = 6,
    Coin = 7,
    Crash = 8,
    DistantBlast = 9,
    Alarm = 10,
    Tick = 11,
    Heal = 12,
    Missile = 13,
    GlassShatter = 14, ///< Crack overlays 2 and 3.
    GlassCrack = 15,   ///< Crack overlays 0 and 1.
    Star = 16,
    BrightStar = 17,
    Force = 18, ///< An upgrade, or a shield opening.
    ShieldAbsorb = 19,
    Rocket = 20,
    Chest = 21,
    TimeWarp = 22,
    BlackHole = 23,
    LargeBlast = 24,
    EnemyFire = 25,
    Electric = 26,
    StoryPanel = 27,
    Achievement = 28,
    Thunder = 29,
    Go = 67,
};
