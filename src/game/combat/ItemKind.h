#pragma once

/// The pickups; the value numbers the kind's sheet. There is no kind 5.
enum ItemKind : int {
    ITEM_KIND_COIN = 0,
    ITEM_KIND_BOMB = 1,
    ITEM_KIND_POWER_UP = 2,
    ITEM_KIND_REBORN_CARD = 3,
    ITEM_KIND_SPIT = 4,
    ITEM_KIND_HEAL = 6,
    ITEM_KIND_SHIELD = 7,
    ITEM_KIND_ALL = 100, ///< Only for `ItemSystem::clearItems`.
};
