/*
 * Tells whether an item is owned, reading the settings store for the s07 and the progress store
 * for the rest.
 */
#include "game/data/user/PlaneOwnership.h"

#include "game/data/ItemId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"

bool check_plane_buy(int itemId)
{
    // Callers number the s07 in different ways.
    constexpr int kLastS07Alias = 20;
    // Ids past the last standard plane, up to 20, skip the progress store.
    if (itemId > ItemId::kLastPlane && itemId <= kLastS07Alias)
        return BKGetIntegerForKey(SettingKey::kS07, 0) == SettingKey::kS07Owned;
    return QvtIsHaveItem(itemId) != 0;
}

bool Ambiguitycheck_plane_buy(int itemId)
{
    return check_plane_buy(itemId);
}
