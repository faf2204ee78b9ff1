/*
 * Keeps the live bullets in two lists and draws them through batches shared by texture. A bullet
 * enters through addBulletToScene, which puts it in its group's list and in a batch; updateData
 * advances it once a pass and takes it out of both when it turns invalid or flies out. The lists
 * hold references, so the order of the removal steps decides how long a bullet lives.
 */
#include "game/combat/BarrageMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatch.h"

BarrageMgr* BarrageMgr::shareBarrageMgr()
{
    return m_barrageMgr.get(engine::make<BarrageMgr>);
}

void BarrageMgr::destroyInstance()
{
    m_barrageMgr.destroy();
}

BarrageMgr::BarrageMgr()
    : m_layer(engine::Layer::create())
{
    if (m_barrageMgr.exists())
        engine::log("BarrageMgr new another instance err!");
}

BarrageMgr::~BarrageMgr()
{
    m_layer->removeAllChildren();
    m_layer->removeFromParent();
}

BulletList& BarrageMgr::bulletsOf(BulletGroup group)
{
    return group == BulletGroup::Enemy ? m_enemyBullets : m_playerBullets;
}

engine::SpriteBatch* BarrageMgr::batchFor(const std::string& textureName)
{
    if (const auto found = m_batches.find(textureName); found != m_batches.end())
        return found->second;
    engine::SpriteBatch* batch = engine::SpriteBatch::create(textureName);
    if (!batch) {
        engine::logError("BarrageMgr::addBulletToScene create batch err! file is {}", textureName);
        return nullptr;
    }
    // Only a batch that could be made is remembered, so after a failure the next bullet of that
    // texture tries again.
    m_batches.emplace(textureName, batch);
    m_layer->addChild(batch, 0);
    return batch;
}

bool BarrageMgr::addBulletToScene(BulletGroup group, BulletBase* bullet)
{
    if (!bullet) {
        engine::log("BarrageMgr::addBulletToScene param err!");
        return false;
    }
    engine::SpriteBatch* batch = batchFor(bullet->getTextureName());
    if (!batch)
        return false;
    // Registered only once a batch is found, so a failed call leaves the bullet in neither list.
    bulletsOf(group).emplace_back(bullet);
    bullet->setGroup(group);
    batch->addChild(bullet);
    bullet->setVaild(true);
    bullet->setVisible(true);
    bullet->startAction();
    return true;
}

bool BarrageMgr::deleteBulletFromScene(BulletGroup group, BulletBase* bullet)
{
    if (!bullet) {
        engine::log("BarrageMgr::deleteBulletFromScene(int group, BulletBase* bullet) err!");
        return false;
    }
    if (!m_batches.contains(bullet->getTextureName()))
        return false;
    // The list and the batch may hold the last references. This one keeps the bullet alive through
    // both removals, and is also the value that erase compares with.
    const engine::RefPtr<BulletBase> keepAlive(bullet);
    std::erase(bulletsOf(group), keepAlive);
    bullet->removeFromParent();
    return true;
}

bool BarrageMgr::deleteBulletFromScene(BulletGroup group, int index)
{
    BulletList& bullets = bulletsOf(group);
    if (index < 0 || index >= std::ssize(bullets))
        return false;
    bullets[index]->removeFromParent();
    bullets.erase(bullets.begin() + index);
    return true;
}

void BarrageMgr::clearAllBullet(BulletGroup group)
{
    for (BulletBase* bullet : std::exchange(bulletsOf(group), {}))
        bullet->removeFromParent();
    // The batches serve both groups, so they stay while either still has a bullet.
    if (!m_enemyBullets.empty() || !m_playerBullets.empty())
        return;
    for (const auto& [name, batch] : m_batches)
        batch->removeAllChildren();
    m_batches.clear();
    m_layer->removeAllChildren();
}

void BarrageMgr::updateData(float dt)
{
    updateGroup(BulletGroup::Enemy, dt);
    updateGroup(BulletGroup::Player, dt);
}

void BarrageMgr::updateGroup(BulletGroup group, float dt)
{
    const engine::Rect window({}, engine::winSize());
    const BulletList& bullets = bulletsOf(group);
    // An update may add bullets, which wait for the next pass, or take some away.
    int index = 0;
    // With three bullets, of which the first adds one, the loop makes three turns and the fourth
    // waits. After a removal the index stays, since the next bullet has moved into that place.
    for (std::size_t left = bullets.size(); left > 0 && index < std::ssize(bullets); --left) {
        const engine::RefPtr<BulletBase> bullet = bullets[index];
        // Only a persistent player bullet may live outside the window, and it too goes once it is
        // invalid.
        const bool mayRoam = group == BulletGroup::Player && bullet->isPersistent();
        if (bullet->getVaild() && (mayRoam || window.contains(bullet->getPosition()))) {
            bullet->update(dt);
            ++index;
        } else {
            deleteBulletFromScene(group, index);
        }
    }
}
