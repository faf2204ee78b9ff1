#pragma once

#include "game/combat/BulletBase.h"
#include "game/util/ObjectPool.h"

/// The main gun's bullet. Its memory comes from a pool, since the gun fires without pause.
class BulletMain final : public BulletBase {
public:
    /// `resource` numbers the picture, and is the bullet's kind. Null when there is no such picture.
    static BulletMain* create(int resource);
    bool init(int resource);

    BulletBase* copy(BulletBase* into) override;
    /// An action would run on the overlay, not on the bullet.
    void startAction() override;

    static void* operator new(std::size_t) { return m_BulletMainPool.allocate(); }
    static void operator delete(void* block) { m_BulletMainPool.deallocate(block); }
    static void clearObjectPool() { m_BulletMainPool.clear(); }
    static std::size_t freeBlocks() { return m_BulletMainPool.freeBlocks(); }

private:
    static inline ClassPool<BulletMain> m_BulletMainPool{64};
};
