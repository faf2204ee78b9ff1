/*
 * Picks the spark effect of a hit from two small tables, one keyed by bullet kind and one by plane
 * type.
 */
#include "game/effect/Halo.h"

#include "game/data/PlaneType.h"

namespace {

struct HitHalo {
    int key;
    Halo halo;
};

constexpr HitHalo kByBulletKind[] = {{47, Halo::HitCyan}, {48, Halo::HitLime}};

constexpr HitHalo kByPlaneType[] = {
    {PlaneType::kXfu5, Halo::HitGold},   {PlaneType::kP63, Halo::HitOrange}, {PlaneType::kBf109, Halo::HitBlue},
    {PlaneType::kGo229, Halo::HitGreen}, {PlaneType::kHen, Halo::HitTeal},   {PlaneType::kP40, Halo::HitCyan},
    {PlaneType::kS07, Halo::HitWhite},
};

template <typename Table>
Halo lookUp(const Table& table, int key, Halo fallback)
{
    for (const HitHalo& row : table) {
        if (row.key == key)
            return row.halo;
    }
    return fallback;
}

} // namespace

Halo planeHitHalo(int planeType)
{
    return lookUp(kByPlaneType, planeType, Halo::None);
}

Halo bulletHitHalo(int bulletKind, int planeType)
{
    // The bullet's own halo wins over the plane's: kind 47 gives HitCyan even for kXfu5. With no
    // match in either table the result is Halo::None, which BoomLayer::PlayHalo ignores.
    return lookUp(kByBulletKind, bulletKind, planeHitHalo(planeType));
}
