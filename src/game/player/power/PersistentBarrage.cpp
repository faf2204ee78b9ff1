/*
 * Keeps a fixed set of bullets, each with an offset from the barrage's position. keepBullet adds
 * to both lists together, so index i means the same bullet in each, and setPosition relies on
 * that.
 */
#include "game/player/power/PersistentBarrage.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"

bool PersistentBarrage::keepBullet(BulletBase* bullet, engine::Vec2 offset, const char* failure)
{
    if (!bullet) {
        engine::logError("{}", failure);
        return false;
    }
    bullet->setPosition(offset);
    m_prototypes.emplace_back(bullet);
    m_offsets.push_back(offset);
    return true;
}

void PersistentBarrage::setPosition(float x, float y)
{
    for (std::size_t i = 0; i < m_prototypes.size(); ++i)
        m_prototypes[i]->setPosition(engine::Vec2(x, y) + m_offsets[i]);
}

void PersistentBarrage::startBarrage()
{
    BarrageBase::startBarrage();
    BarrageMgr& registry = *BarrageMgr::shareBarrageMgr();
    for (BulletBase* bullet : m_prototypes) {
        // Taking the bullet out first keeps a restart from registering it twice.
        registry.deleteBulletFromScene(BulletGroup::Player, bullet);
        registry.addBulletToScene(BulletGroup::Player, bullet);
    }
}

void PersistentBarrage::stopBarrage()
{
    BarrageBase::stopBarrage();
    for (BulletBase* bullet : m_prototypes)
        bullet->setVaild(false);
}
