#pragma once

#include "engine/scene/SpriteBatch.h"
#include "game/stage/ItemIcon.h"
#include "game/stage/LifeBar.h"

/// The one batch that draws every life bar and item marker. Their owners position them.
class LifeBarMgr : public engine::SpriteBatch {
public:
    /// The singleton, created on first use and alive until `destroyInstance`.
    static LifeBarMgr* shareLifeBarMgr();
    static void destroyInstance();
    /// Whether the singleton exists.
    static bool getLoadFlag();

    bool addLifeBar(LifeBar* bar);
    bool addItemIcon(ItemIcon* icon);

    /// Both remove the first child with that owner id, bar or marker; without one they do nothing.
    void removeLifeBar(int ownerId);
    void removeItemIcon(int ownerId) { removeLifeBar(ownerId); }
    void clearAll();
};
