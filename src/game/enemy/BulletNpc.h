#pragma once

#include "game/combat/BulletBase.h"
#include "game/util/ObjectPool.h"

/// The bullet of enemies and bosses. They come and go by the hundred, so their memory is pooled.
class BulletNpc final : public BulletBase {
public:
    /// `spin` is in degrees per second. Null, with a log line, when the type has no picture.
    static BulletNpc* create(int type, int power, int spin, int speed);

    using BulletBase::init;
    bool init(int type, int power, int spin, int speed);

    BulletBase* copy(BulletBase* into) override;
    /// Starts the blinking of the overlay, for the types that have one.
    void startAction() override;

    static void* operator new(std::size_t) { return m_BulletNpcPool.allocate(); }
    static void operator delete(void* block) { m_BulletNpcPool.deallocate(block); }
    static void clearObjectPool() { m_BulletNpcPool.clear(); }
    static std::size_t freeBlocks() { return m_BulletNpcPool.freeBlocks(); }

private:
    void addBlinkingOverlay();

    static inline ClassPool<BulletNpc> m_BulletNpcPool{100};
};
