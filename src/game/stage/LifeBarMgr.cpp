/*
 * Keeps life bars and item markers together as children of one sprite batch, built on first
 * request, so a lookup by owner id simply walks the child list.
 */
#include "game/stage/LifeBarMgr.h"

#include "game/util/Singleton.h"

namespace {

Singleton<LifeBarMgr> instance;

} // namespace

LifeBarMgr* LifeBarMgr::shareLifeBarMgr()
{
    return instance.get([] {
        auto* batch = engine::make<LifeBarMgr>();
        batch->init(OwnedMarker::kTexture);
        return batch;
    });
}

void LifeBarMgr::destroyInstance()
{
    instance.destroy();
}

bool LifeBarMgr::getLoadFlag()
{
    return instance.exists();
}

bool LifeBarMgr::addLifeBar(LifeBar* bar)
{
    addChild(bar);
    return true;
}

bool LifeBarMgr::addItemIcon(ItemIcon* icon)
{
    addChild(icon);
    return true;
}

void LifeBarMgr::removeLifeBar(int ownerId)
{
    for (engine::Node* child : getChildren()) {
        // The cast is unchecked, so each child has to be an `OwnedMarker`. Returning straight
        // after the removal ends the walk before the changed list is read again.
        if (static_cast<const OwnedMarker*>(child)->getOwnerId() == ownerId) {
            removeChild(child);
            return;
        }
    }
}

void LifeBarMgr::clearAll()
{
    removeAllChildren();
}
