#pragma once

#include "engine/scene/Sprite.h"
#include "game/effect/BoomKind.h"
#include "game/util/ObjectPool.h"

#include <string>

/// One explosion animation. It plays once and then has the `BoomLayer` take it away.
class BoomFire final : public engine::Sprite {
public:
    /// A prototype; null, with a log line, when the kind or one of its frames does not exist.
    static BoomFire* create(BoomKind kind);

    bool init(BoomKind kind);

    /// Fills `target`, or a new autoreleased fire when it is null, and returns it.
    BoomFire* copy(BoomFire* target = nullptr) const;

    void playAction();

    BoomKind kind() const { return m_kind; }
    const std::string& textureName() const { return m_textureName; }

    static void* operator new(std::size_t) { return m_BoomFirePool.allocate(); }
    static void operator delete(void* block) { m_BoomFirePool.deallocate(block); }
    static void clearObjectPool() { m_BoomFirePool.clear(); }

private:
    void finishCallBack();

    static inline ClassPool<BoomFire> m_BoomFirePool{16};

    std::string m_textureName;
    BoomKind m_kind = BoomKind::Small;
    engine::RefPtr<engine::Action> m_animation; ///< Shared with the copies, each of which runs a clone.
};
