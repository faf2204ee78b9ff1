#pragma once

#include "engine/scene/Layer.h"
#include "game/effect/BoomKind.h"
#include "game/effect/Halo.h"
#include "game/effect/ZvParticle.h"
#include "game/util/Singleton.h"

#include <map>
#include <string>

namespace engine {
class SpriteBatch;
}
class BoomFire;
class ElectricEffect;

/// The one layer through which every explosion, halo and lightning bolt is played. Each effect is built once and
/// copied for every request; one whose resources are missing is logged and not shown.
class BoomLayer : public engine::Layer {
public:
    static BoomLayer* shareBoomLayer();
    static bool getInitFlag();
    /// Detaches and drops the instance, if any; the next use makes a new one.
    static void destroyInstance();
    static BoomLayer* create();

    /// The kind's own halo, its fire and, if asked, its sound.
    void Play(BoomKind kind, engine::Vec2 point, bool sound);
    /// As `Play`, with `halo` in place of the kind's own.
    void PlayEx(BoomKind kind, engine::Vec2 point, Halo halo, bool sound);

    /// The effect, owned by the layer until it ends; null for a type that is no halo.
    ZvParticle* PlayHalo(Halo type, engine::Vec2 point);
    /// An autoreleased effect that is not placed anywhere, or null.
    ZvParticle* createParticle(Halo type);

    /// A bolt that removes itself after `duration` seconds.
    ElectricEffect* playElectricEffect(engine::Vec2 from, engine::Vec2 to, float duration, engine::Color colour);
    /// A bolt that starts at `at`, with no target yet and not on the layer.
    ElectricEffect* createElectricEffect(engine::Node* at, engine::Color colour);

    void addBoomFire(BoomFire* fire, const engine::Vec2& point);
    void removeBoomFire(BoomFire* fire);

    /// Removes every effect on screen; the prototypes stay.
    void clearBoomLayer();
    /// Builds every halo and fire now, which would otherwise be built at its first use, and sends their pictures
    /// to the GPU. Nothing is shown or played.
    void prepareEffects();

private:
    struct Prototypes {
        std::map<BoomKind, engine::RefPtr<BoomFire>> fires;
        std::map<Halo, engine::RefPtr<ZvParticle>> particles;
    };

    void PlayInternal(BoomKind kind, const engine::Vec2& point, bool sound);
    BoomFire* firePrototype(BoomKind kind);
    ZvParticle* particlePrototype(Halo type);

    static inline Singleton<BoomLayer> m_boomLayerInstance;

    std::map<std::string, engine::RefPtr<engine::SpriteBatch>> m_batches;
    Prototypes m_boomElementDic;
};
