/*
 * Times the volleys of a power barrage and puts copied bullets into play. update counts time while
 * both barrage and gun are active, and fireVolley decides what a volley holds.
 */
#include "game/player/power/VolleyBarrage.h"

#include "game/combat/BarrageMgr.h"
#include "game/combat/WeaponBase.h"
#include "game/data/Random.h"

void VolleyBarrage::update(float dt)
{
    if (!m_running || !m_weapon || !m_weapon->isRunning() || !m_weapon->getStatus())
        return;

    m_clock += dt;
    if (m_clock > m_shotInterval) {
        addBulletToScene();
        // The surplus is dropped, not carried over: at an interval of 0.1, a clock of 0.12 fires
        // once and restarts from 0.
        m_clock = 0;
    }
}

void VolleyBarrage::addBulletToScene()
{
    if (!m_weapon)
        return;
    engine::Vec2 gun;
    m_weapon->getPosition(&gun.x, &gun.y);
    fireVolley(gun);
}

BulletBase* VolleyBarrage::launch(BulletBase& prototype, engine::Vec2 corner, int spread)
{
    const int x = Random::below(spread);
    const int y = Random::below(spread);
    BulletBase* bullet = prototype.copy(nullptr);
    bullet->setPosition(corner + engine::Vec2(x, y));
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, bullet);
    return bullet;
}
