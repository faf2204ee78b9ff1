#pragma once

#include "engine/scene/Layer.h"
#include "game/combat/ItemNode.h"

#include <functional>
#include <map>
#include <vector>

/// The layer of pickups. It moves them and offers each settled one to a callback, which decides on collection.
/// It has no clock: its owner calls `update`. A kind without a prototype is logged and adds nothing.
class ItemSystem : public engine::Layer {
public:
    using Callback = std::function<void(ItemNode*)>;

    static ItemSystem* shareItemSystem();
    static bool getInitFlag();
    /// Detaches and drops the instance, if any; the next use makes a new one.
    static void destroyInstance();
    static ItemSystem* create();

    bool init();

    /// Scatters pickups worth `count` in all from (x, y) toward points within `radius`; they roam for 10 s.
    void addItems(ItemKind kind, int count, float radius, float x, float y);
    void addSpecialItems(ItemKind kind, int count, float radius, float x, float y, float roamTime, bool real);
    /// One pickup, tinted red, that stands at (x, y) for `roamTime` seconds. False when the kind has no prototype.
    bool addSpecialItem(ItemKind kind, float x, float y, float speed, float roamTime, bool real);

    /// Adds a pickup standing still.
    void addItem(ItemNode* item, float x, float y);
    /// Adds a pickup bursting toward the target.
    void addItemEx(ItemNode* item, float x, float y, float targetX, float targetY, float roamTime);

    /// Removes one kind, or `ITEM_KIND_ALL`, and zeroes the tally.
    void clearItems(ItemKind kind);

    /// Replaces the callback; an empty one unregisters it.
    void registerCallBack(Callback callback) { m_callback = std::move(callback); }

    void increaseItemTotall(int count) { m_itemTally += count; }
    void decreaseItemTotall() { --m_itemTally; }
    int getItemTotall() const { return m_itemTally; }

    void update(float dt) override;

    const std::vector<engine::RefPtr<ItemNode>>& getItems() const { return m_items; }

private:
    void initItemElements();
    const ItemNode* prototypeOf(ItemKind kind) const;
    bool adopt(ItemNode* item);
    void removeItems(const std::function<bool(const ItemNode&)>& isRemoved);

    int m_itemTally = 0;
    std::map<ItemKind, engine::RefPtr<ItemNode>> m_prototypes;
    std::vector<engine::RefPtr<ItemNode>> m_items;
    Callback m_callback;
};
