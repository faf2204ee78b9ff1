#pragma once

#include "game/stage/LifeBar.h"

/// The animated marker of an enemy that carries a pickup.
class ItemIcon : public OwnedMarker {
public:
    /// Added to an enemy's instance id, so that its marker and its bar have different owner ids.
    static constexpr int kOwnerIdOffset = 10000;

    /// Null when a frame is missing.
    static ItemIcon* create(int ownerId) { return engine::create<ItemIcon>(ownerId); }
    bool init(int ownerId);
};
