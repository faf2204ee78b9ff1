/*
 * Moves a plane's separate parts as one. The position lives in `m_planePosition`, and
 * `setPosition` derives the places of body, shadow and weapons from it, so a part placed by other
 * means is overwritten at the next move. Weapons sit in a map by key, with their offsets in an
 * array under the same key.
 */
#include "game/combat/PlaneBase.h"

#include "engine/core/Log.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr Vec2 kShadowOffset(100, -100);

void placeAt(engine::Node& node, Vec2 position)
{
    node.setPosition(position.x, position.y);
}

} // namespace

PlaneBase::~PlaneBase()
{
    if (m_shadow)
        m_shadow->removeFromParent();
    removeAllChildren();
}

// Reaches only the weapons held now; `addWeapon` passes on neither the owner id nor the fire
// direction.
void PlaneBase::setOwnerId(int ownerId)
{
    m_ownerId = ownerId;
    for (const auto& [key, weapon] : m_weaponDic)
        weapon->setOwnerId(ownerId);
}

void PlaneBase::setPosition(float x, float y)
{
    m_planePosition = {x, y};
    if (m_body)
        placeAt(*m_body, m_planePosition);
    if (m_shadow)
        placeAt(*m_shadow, m_planePosition + kShadowOffset);
    for (const auto& [key, weapon] : m_weaponDic)
        placeAt(*weapon, m_planePosition + m_weaponOffsets[key]);
}

void PlaneBase::getPosition(float* x, float* y) const
{
    *x = m_planePosition.x;
    *y = m_planePosition.y;
}

void PlaneBase::setRotate(float angle)
{
    // Sprite rotation runs clockwise from up, hence the subtraction: facing `kUp` gives 0. The
    // weapons take the angle unchanged.
    if (m_body)
        m_body->setRotation(GeometryUtil::kUp - angle);
    for (const auto& [key, weapon] : m_weaponDic)
        weapon->setFireDirection(angle);
}

void PlaneBase::setOutline(std::span<const Vec2> points)
{
    m_outline = GeometryUtil::pairUp(points, kMaxOutlinePoints);
}

bool PlaneBase::collisionDetect(BulletBase* bullet, Vec2& out)
{
    if (!bullet) {
        engine::log("PlaneBase::collisionDetect the param node is err!");
        return false;
    }
    // Stops at the first edge that is hit, so `out` is the crossing on that edge in outline order,
    // not necessarily the nearest. An empty outline is never hit.
    return std::ranges::any_of(m_outline, [&](const Segment& edge) {
        return bullet->CollisionDetect(GeometryUtil::moved(edge, m_planePosition).data(), out);
    });
}

void PlaneBase::addShadowTo(engine::Node* parent, int z)
{
    if (!parent || !m_shadow)
        return;
    m_shadow->removeFromParent();
    parent->addChild(m_shadow, z);
}

void PlaneBase::setShadowVisible(bool visible)
{
    if (m_shadow)
        m_shadow->setVisible(visible);
}

void PlaneBase::deleteShadowFrom()
{
    // `m_shadow` keeps its reference, so `addShadowTo` can attach the shadow again.
    if (m_shadow)
        m_shadow->removeFromParent();
}

void PlaneBase::addWeapon(int key, WeaponBase* weapon, const Vec2& offset)
{
    if (!weapon || key < 0 || key >= kMaxWeapons) {
        engine::log("PlaneBase::addWeapon the m_weaponDic is null or weapon is null");
        return;
    }
    // It may be the very weapon that it replaces.
    const engine::RefPtr<WeaponBase> added(weapon);
    deleteWeapon(key);
    m_weaponDic[key] = added;
    addChild(weapon);
    placeAt(*weapon, m_planePosition + offset);
    m_weaponOffsets[key] = offset;
}

void PlaneBase::deleteWeapon(int key)
{
    // The extracted entry still holds the weapon while it is detached. Its old offset stays in the
    // array but is read only for keys in the map.
    if (const auto entry = m_weaponDic.extract(key))
        entry.mapped()->removeFromParent();
}

WeaponBase* PlaneBase::getWeapon(int key) const
{
    const auto found = m_weaponDic.find(key);
    return found == m_weaponDic.end() ? nullptr : found->second.get();
}

void PlaneBase::startFire(int key)
{
    if (WeaponBase* weapon = getWeapon(key))
        weapon->startFire();
    else
        engine::log("PlaneBase::startFire get weapon is null, the key is {}", key);
}

void PlaneBase::stopFire(int key)
{
    if (WeaponBase* weapon = getWeapon(key))
        weapon->stopFire();
    else
        engine::log("PlaneBase::stopFire get weapon is null, the key is {}", key);
}
