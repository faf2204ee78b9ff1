/*
 * Lets a screen outside a stage show a firing plane by lending it the game's own bullet and
 * explosion layers. There is one shared set of these, so a host takes them from whoever held them
 * last.
 */
#include "game/screen/Preview.h"

#include "game/data/user/DataUIPlaneUpgrade.h"
#include "game/effect/BoomLayer.h"
#include "game/player/PlayerBase.h"

namespace {

constexpr int kPreviewOwner = 1;

} // namespace

PlayerBase* Preview::createPlane(const std::string& name, bool menuLook)
{
    PlayerBase* plane = PlayerBase::create(DataUIPlaneUpgrade::getCreatePlaneIDByName(name), menuLook);
    if (plane) {
        plane->setTouchEnabled(false);
        plane->setOwnerId(kPreviewOwner);
    }
    return plane;
}

void Preview::borrowEffectLayers(engine::Node& host, int bulletZ, int boomZ)
{
    // Emptied before the move, so that nothing fired under the previous host turns up in the new
    // one.
    clearEffects();
    engine::Node* bullets = BarrageMgr::shareBarrageMgr()->getBarrageLayer();
    bullets->removeFromParent();
    host.addChild(bullets, bulletZ);

    engine::Node* booms = BoomLayer::shareBoomLayer();
    booms->removeFromParent();
    host.addChild(booms, boomZ);
}

void Preview::clearEffects()
{
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    // The layer is also made visible again here, in case an earlier user had hidden it.
    BoomLayer::shareBoomLayer()->setVisible(true);
    BoomLayer::shareBoomLayer()->clearBoomLayer();
}

void Preview::forEachValid(const BulletList& bullets, const std::function<void(BulletBase&)>& visit)
{
    // The size is read again on each pass and the list is indexed, because a bullet registered by
    // `visit` could invalidate an iterator.
    for (std::size_t index = 0; index < bullets.size(); ++index) {
        // A copy: it keeps the bullet alive while `visit` may take it off the list.
        const engine::RefPtr<BulletBase> bullet = bullets[index]; // NOLINT(performance-unnecessary-copy-initialization)
        if (bullet->getVaild())
            visit(*bullet);
    }
}
