/*
 * Owns the live pickups and one prototype for each kind that loaded. The scattering and special
 * methods copy a prototype; every pickup enters through `adopt` and is then told how to move. A
 * pickup is held twice, as a child and in `m_items`, and `removeItems` undoes both. Collection
 * spans two updates: when the callback clears a pickup's valid flag, the pickup stays listed until
 * the next `update` sweeps it out.
 */
#include "game/combat/ItemSystem.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "game/data/DesignSize.h"
#include "game/util/CommonUtil.h"
#include "game/util/Singleton.h"

namespace {

constexpr ItemKind kKinds[] = {ITEM_KIND_COIN, ITEM_KIND_BOMB, ITEM_KIND_POWER_UP, ITEM_KIND_REBORN_CARD,
                               ITEM_KIND_SPIT, ITEM_KIND_HEAL, ITEM_KIND_SHIELD};

constexpr float kScatterRoamTime = 10;
/// An amount above twice this is carried mostly by this many pickups of a higher value.
constexpr int kBundles = 35;
constexpr float kRealTintTime = 2;
constexpr float kFakeTintTime = 0.1f;
constexpr engine::Rect kScreen(0, 0, kDesignWidth, kDesignHeight);

Singleton<ItemSystem> instance;

/// The values of the pickups that make up `amount`.
std::vector<int> shareOut(int amount)
{
    // A negative amount becomes an empty list here; unclamped it would turn into an enormous
    // vector size.
    if (amount <= 2 * kBundles)
        return std::vector<int>(std::max(amount, 0), 1);
    // An amount of 200 gives 35 pickups worth (200 - 35) / 35 = 4 and 165 % 35 + 35 = 60 worth 1,
    // so 140 + 60 = 200 in 95 pickups. The remainder is at most 34, which caps the number of
    // pickups at 35 + 34 + 35 = 104 however large the amount.
    std::vector<int> values(kBundles, (amount - kBundles) / kBundles);
    values.insert(values.end(), (amount - kBundles) % kBundles + kBundles, 1);
    return values;
}

} // namespace

ItemSystem* ItemSystem::shareItemSystem()
{
    return instance.get(create);
}

bool ItemSystem::getInitFlag()
{
    return instance.exists();
}

void ItemSystem::destroyInstance()
{
    instance.destroy();
}

ItemSystem* ItemSystem::create()
{
    return engine::create<ItemSystem>();
}

bool ItemSystem::init()
{
    initItemElements();
    return true;
}

void ItemSystem::initItemElements()
{
    for (const ItemKind kind : kKinds) {
        // A kind that fails to load is merely left out, and `init` still succeeds; `prototypeOf`
        // reports the gap when that kind is asked for.
        if (ItemNode* prototype = ItemNode::create(kind))
            m_prototypes.emplace(kind, prototype);
    }
}

const ItemNode* ItemSystem::prototypeOf(ItemKind kind) const
{
    if (const auto found = m_prototypes.find(kind); found != m_prototypes.end())
        return found->second;
    engine::log("ItemSystem::addItem the instance is NULL, type is {}", static_cast<int>(kind));
    return nullptr;
}

void ItemSystem::addItems(ItemKind kind, int count, float radius, float x, float y)
{
    addSpecialItems(kind, count, radius, x, y, kScatterRoamTime, true);
}

void ItemSystem::addSpecialItems(ItemKind kind, int count, float radius, float x, float y, float roamTime, bool real)
{
    const ItemNode* prototype = prototypeOf(kind);
    if (!prototype)
        return;
    for (const int value : shareOut(count)) {
        const engine::Vec2 target = CommonUtil::randomPointNear({x, y}, static_cast<int>(radius));
        ItemNode* item = prototype->copy();
        addItemEx(item, x, y, target.x, target.y, roamTime);
        item->setValue(value);
        item->setReal(real);
    }
}

bool ItemSystem::addSpecialItem(ItemKind kind, float x, float y, float speed, float roamTime, bool real)
{
    const ItemNode* prototype = prototypeOf(kind);
    if (!prototype)
        return false;
    ItemNode* item = prototype->copy();
    addItem(item, x, y);
    // Has to follow `addItem`, whose `startMove` has just scheduled the default 10 or 15 s
    // departure; this call cancels that timer and applies `roamTime`.
    item->startMoveInScreen(x, y, speed, roamTime);
    item->setReal(real);
    item->runAction(real ? engine::tintBy(kRealTintTime, 255, 0, 0) : engine::tintTo(kFakeTintTime, engine::kRed));
    return true;
}

bool ItemSystem::adopt(ItemNode* item)
{
    if (!item) {
        engine::log("ItemSystem::addItem the item is NULL");
        return false;
    }
    m_items.emplace_back(item);
    addChild(item);
    return true;
}

void ItemSystem::addItem(ItemNode* item, float x, float y)
{
    if (!adopt(item))
        return;
    item->startMove();
    item->setPosition(x, y);
}

void ItemSystem::addItemEx(ItemNode* item, float x, float y, float targetX, float targetY, float roamTime)
{
    if (adopt(item))
        item->startMoveEx(x, y, targetX, targetY, roamTime);
}

void ItemSystem::removeItems(const std::function<bool(const ItemNode&)>& isRemoved)
{
    // The list's own reference keeps the pickup alive through `removeChild`; it is dropped only
    // when the entry is erased.
    std::erase_if(m_items, [&](ItemNode* item) {
        if (!isRemoved(*item))
            return false;
        removeChild(item);
        return true;
    });
}

void ItemSystem::clearItems(ItemKind kind)
{
    removeItems([kind](const ItemNode& item) { return kind == ITEM_KIND_ALL || item.getKind() == kind; });
    m_itemTally = 0;
}

void ItemSystem::update(float dt)
{
    // Sweeping comes before moving, so a pickup that leaves the screen in this update is still
    // offered to the callback below and goes in the next one.
    removeItems([](const ItemNode& item) { return !item.getVaild() || !kScreen.contains(item.getPosition()); });
    for (ItemNode* item : m_items)
        item->update(dt);

    // By index, because the callback may add or clear pickups.
    for (std::size_t i = 0; m_callback && i < m_items.size(); ++i) {
        // The extra reference keeps the pickup alive if the callback clears the list. The loop
        // condition tests `m_callback` again each time, since the callback may also be
        // unregistered on the way.
        if (const engine::RefPtr<ItemNode> item = m_items[i]; !item->isStayStatus())
            m_callback(item);
    }
}
