#pragma once

#include <array>
#include <string>

/// One of the things that a player can own.
struct ShopItem {
    std::string name;
    bool inProgressStore = false;
    int qvtId = -1; ///< Its `ItemId`, or -1.
    bool inSettings = false;
    std::string settingKey;
    std::string listitemKey; ///< The name of its row in the store and bag layouts.
    std::string shortDescription;
    std::string longDescription;
};

/// Five consumables, then the wing planes, then the planes in the order of `ItemName::kPlanes`.
namespace ShopRow {
inline constexpr int kFirstWingPlane = 5;
inline constexpr int kFirstPlane = 8;
inline constexpr int kS07 = 14;
inline constexpr int kCount = 15;
} // namespace ShopRow

/// Built before `main`, with its descriptions in UTF-8.
extern const std::array<ShopItem, ShopRow::kCount> ShopItemKeyMap;

struct PlaneNameID {
    const char* name;
    int planeType;
};

extern const std::array<PlaneNameID, 7> PlaneNameIDMapKey;
