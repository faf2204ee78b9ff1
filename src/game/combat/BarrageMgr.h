#pragma once

#include "engine/scene/Layer.h"
#include "game/combat/BulletBase.h"
#include "game/util/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteBatch;
}

/// In order of registration. A hit can register new bullets, so walk it by index.
using BulletList = std::vector<engine::RefPtr<BulletBase>>;

/// The registry of live bullets: it draws them through one batch for each texture, advances them and removes the
/// spent ones. Collisions are the business of whoever reads the two lists.
class BarrageMgr : public engine::Object {
public:
    static BarrageMgr* shareBarrageMgr();
    /// Drops the instance, if any, with its bullets and layer; the next use makes a new one.
    static void destroyInstance();

    BarrageMgr();
    ~BarrageMgr() override;

    /// Makes the bullet valid and visible and starts its action. False, with a log line, when it cannot be drawn.
    bool addBulletToScene(BulletGroup group, BulletBase* bullet);

    /// False when no bullet of that texture is registered.
    bool deleteBulletFromScene(BulletGroup group, BulletBase* bullet);
    /// False when `index` holds no bullet.
    bool deleteBulletFromScene(BulletGroup group, int index);

    /// Once both groups are empty the batches go too.
    void clearAllBullet(BulletGroup group);

    /// Removes the bullets that are invalid or have left the window, and updates the rest.
    void updateData(float dt);

    const BulletList& getEnemyBarrage() const { return m_enemyBullets; }
    const BulletList& getPlayerBarrage() const { return m_playerBullets; }
    engine::Layer* getBarrageLayer() const { return m_layer.get(); }

private:
    BulletList& bulletsOf(BulletGroup group);
    engine::SpriteBatch* batchFor(const std::string& textureName);
    void updateGroup(BulletGroup group, float dt);

    static inline Singleton<BarrageMgr> m_barrageMgr;

    engine::RefPtr<engine::Layer> m_layer;
    std::map<std::string, engine::RefPtr<engine::SpriteBatch>> m_batches;
    BulletList m_enemyBullets;
    BulletList m_playerBullets;
};
