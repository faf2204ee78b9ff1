#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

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

/// The numbers that `BoomLayer::PlayHalo` accepts: the blocks that the particle descriptions are numbered in. A
/// number inside a block is one whose description the package should hold, so a missing one is logged; a number
/// outside every block is no halo at all, and plays nothing without a word. The list of halos follows from these.
struct HaloBlock {
    int first;
    int last;
};
inline constexpr HaloBlock kHaloBlocks[] = {{0, 8}, {29, 33}, {35, 37}, {50, 59}};
/// The numbers inside the blocks that have no description.
inline constexpr int kHaloGaps[] = {5, 6, 29, 33, 35, 36};

constexpr bool isAcceptedHalo(Halo halo)
{
    return std::ranges::any_of(kHaloBlocks, [number = static_cast<int>(halo)](const HaloBlock& block) {
        return number >= block.first && number <= block.last;
    });
}

/// Calls `visit` with every halo that has a description, lowest first.
constexpr void forEachHalo(auto visit)
{
    for (const HaloBlock& block : kHaloBlocks) {
        for (int number = block.first; number <= block.last; ++number) {
            if (std::ranges::find(kHaloGaps, number) == std::end(kHaloGaps))
                visit(static_cast<Halo>(number));
        }
    }
}

constexpr std::size_t haloCount()
{
    std::size_t count = 0;
    forEachHalo([&count](Halo) { ++count; });
    return count;
}

/// Every halo, lowest first, each of which has a particle description of its own.
inline constexpr std::array<Halo, haloCount()> kHalos = [] {
    std::array<Halo, haloCount()> halos{};
    std::size_t next = 0;
    forEachHalo([&](Halo halo) { halos[next++] = halo; });
    return halos;
}();

/// The sparks of a hit by a plane of that type; `Halo::None` for a type without its own.
Halo planeHitHalo(int planeType);

/// The sparks of a hit by a player bullet: bullet kinds 47 and 48 have their own, the rest take the plane's.
Halo bulletHitHalo(int bulletKind, int planeType);
