/*
 * Turns a request for an explosion into a halo, an animated fire and a sound, and also plays
 * lightning bolts. Halos and fires are copied from prototypes that are built on first use or ahead
 * of time by prepareEffects. Halos and bolts become direct children of the layer, while fires go
 * into one sprite batch per picture. A fire that has finished calls back into removeBoomFire,
 * which detaches its batch once that is empty but keeps it in m_batches for the next fire.
 */
#include "game/effect/BoomLayer.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SpriteBatch.h"
#include "game/effect/BoomFire.h"
#include "game/effect/ElectricEffect.h"
#include "game/effect/SoundPlayer.h"

#include <optional>

namespace {

constexpr int kFireZ = 0;
// Above kFireZ, so that halos are drawn over the fires and bolts.
constexpr int kHaloZ = 1;

struct Explosion {
    Halo halo;
    float haloLift = 0;
    bool hasFire = true;
    std::optional<SoundId> sound = {};
};

// Indexed by the value of BoomKind, so the rows must keep the order of the enum. A row without a
// sound stays silent even when the caller asks for one.
constexpr Explosion kExplosions[kBoomKindCount] = {
    {.halo = Halo::SmallBlast, .sound = SoundId::SmallBlast},  // Small
    {.halo = Halo::SmallBlast, .sound = SoundId::MediumBlast}, // Medium
    {.halo = Halo::SmallBlast, .hasFire = false},              // Glint
    {.halo = Halo::Flare, .hasFire = false},                   // Flare
    {.halo = Halo::LargeBlast, .sound = SoundId::LargeBlast},  // Large
    {.halo = Halo::None},                                      // Spark
    {.halo = Halo::Embers, .haloLift = 180},                   // Blaze
    {.halo = Halo::None},                                      // Muzzle
    {.halo = Halo::Embers, .haloLift = 100},                   // FireColumn
    {.halo = Halo::None},                                      // Exhaust
};

const Explosion* explosionOf(BoomKind kind)
{
    const int number = static_cast<int>(kind);
    return number >= 0 && number < kBoomKindCount ? &kExplosions[number] : nullptr;
}

} // namespace

BoomLayer* BoomLayer::shareBoomLayer()
{
    return m_boomLayerInstance.get(create);
}

bool BoomLayer::getInitFlag()
{
    return m_boomLayerInstance.exists();
}

void BoomLayer::destroyInstance()
{
    m_boomLayerInstance.destroy();
}

BoomLayer* BoomLayer::create()
{
    return engine::create<BoomLayer>();
}

// The lift moves only the halo: Blaze at (100, 200) burns there, with its embers at (100, 380). A
// kind outside the table plays nothing.
void BoomLayer::Play(BoomKind kind, engine::Vec2 point, bool sound)
{
    if (const Explosion* explosion = explosionOf(kind))
        PlayHalo(explosion->halo, {point.x, point.y + explosion->haloLift});
    PlayInternal(kind, point, sound);
}

// The given halo is placed at the point itself, without the kind's lift, and is played even when
// the kind has no fire.
void BoomLayer::PlayEx(BoomKind kind, engine::Vec2 point, Halo halo, bool sound)
{
    PlayHalo(halo, point);
    PlayInternal(kind, point, sound);
}

void BoomLayer::PlayInternal(BoomKind kind, const engine::Vec2& point, bool sound)
{
    const Explosion* explosion = explosionOf(kind);
    if (!explosion || !explosion->hasFire)
        return;
    const BoomFire* prototype = firePrototype(kind);
    // A fire that could not be built takes its sound with it.
    if (!prototype)
        return;
    addBoomFire(prototype->copy(), point);
    if (sound && explosion->sound)
        SoundPlayer::shareSoundPlayer()->Play(*explosion->sound);
}

BoomFire* BoomLayer::firePrototype(BoomKind kind)
{
    // The lookup adds an empty entry for a new kind. If the build fails the entry stays empty, so
    // the next request tries again.
    engine::RefPtr<BoomFire>& prototype = m_boomElementDic.fires[kind];
    if (!prototype)
        prototype.reset(BoomFire::create(kind));
    return prototype;
}

ZvParticle* BoomLayer::PlayHalo(Halo type, engine::Vec2 point)
{
    // The range is checked first so that Halo::None and other numbers outside the blocks return
    // null without the log line of createParticle.
    ZvParticle* effect = isAcceptedHalo(type) ? createParticle(type) : nullptr;
    if (effect) {
        addChild(effect, kHaloZ);
        effect->setPosition(point);
    }
    return effect;
}

ZvParticle* BoomLayer::createParticle(Halo type)
{
    ZvParticle* prototype = particlePrototype(type);
    if (!prototype) {
        engine::log("BoomLayer::PlayHalo the particle is not init type is {}", static_cast<int>(type));
        return nullptr;
    }
    return prototype->Copy();
}

ZvParticle* BoomLayer::particlePrototype(Halo type)
{
    engine::RefPtr<ZvParticle>& prototype = m_boomElementDic.particles[type];
    if (!prototype)
        prototype.reset(ZvParticle::Create(static_cast<int>(type), true));
    return prototype;
}

void BoomLayer::prepareEffects()
{
    engine::Renderer& renderer = engine::Renderer::shared();
    for (const Halo halo : kHalos) {
        if (const ZvParticle* prototype = particlePrototype(halo))
            renderer.upload(prototype->settings().texture.get());
    }
    for (int number = 0; number < kBoomKindCount; ++number) {
        const auto kind = static_cast<BoomKind>(number);
        // Kinds without a fire, Glint and Flare, never reach firePrototype through PlayInternal,
        // so their frames are not loaded here either.
        if (!explosionOf(kind)->hasFire)
            continue;
        if (const BoomFire* prototype = firePrototype(kind))
            renderer.upload(prototype->getTexture());
    }
}

void BoomLayer::addBoomFire(BoomFire* fire, const engine::Vec2& point)
{
    if (!fire) {
        engine::log("BoomLayer::addBoomFire the node is NULL");
        return;
    }
    // Fires with the same picture share a batch. This is a reference into the map, so a new batch
    // is stored by the reset below.
    engine::RefPtr<engine::SpriteBatch>& batch = m_batches[fire->textureName()];
    if (!batch)
        batch.reset(engine::SpriteBatch::create(fire->textureName()));
    if (!batch) {
        engine::logError("BoomLayer::addBoomFire create batch err! file is {}", fire->textureName());
        // Drops the empty entry that the lookup made; `batch` refers to nothing after this, hence
        // the return.
        m_batches.erase(fire->textureName());
        return;
    }
    // A known batch may be off the layer, because removeBoomFire or clearBoomLayer detached it.
    if (!batch->getParent())
        addChild(batch, kFireZ);
    batch->addChild(fire);
    fire->setPosition(point);
    fire->playAction();
}

void BoomLayer::removeBoomFire(BoomFire* fire)
{
    if (!fire) {
        engine::log("BoomLayer::removeBoomFire the node is NULL");
        return;
    }
    // The name is read before the removal, which may release the last reference to the fire. A
    // fire whose picture has no batch is left alone.
    const auto found = m_batches.find(fire->textureName());
    if (found == m_batches.end())
        return;
    engine::SpriteBatch* batch = found->second;
    batch->removeChild(fire);
    if (batch->getChildren().empty())
        removeChild(batch);
}

ElectricEffect* BoomLayer::createElectricEffect(engine::Node* at, engine::Color colour)
{
    ElectricEffect* bolt = ElectricEffect::CreateElectricEffect(0, 0, ElectricEffectType::Random, colour);
    bolt->setAtNode(at);
    return bolt;
}

ElectricEffect* BoomLayer::playElectricEffect(engine::Vec2 from, engine::Vec2 to, float duration, engine::Color colour)
{
    // Only the bolt holds its two ends: as children they would pile up, two for every bolt of a stage.
    const auto anchorAt = [](engine::Vec2 point) {
        engine::Node* anchor = engine::Node::create();
        anchor->setPosition(point);
        return anchor;
    };
    // The order matters: setShootTo lays out the strands only when the start node is set, and
    // doDraw needs their nodes to sample a first curve.
    ElectricEffect* bolt = createElectricEffect(anchorAt(from), colour);
    bolt->Reset();
    bolt->setShootTo(anchorAt(to));
    bolt->doDraw();
    bolt->setDuration(duration);
    addChild(bolt, kFireZ);
    return bolt;
}

void BoomLayer::clearBoomLayer()
{
    // The map keeps the batches alive after they leave the layer, so their fires must go first, or
    // they would reappear with the next fire of the same picture.
    for (const auto& [name, batch] : m_batches)
        batch->removeAllChildren();
    removeAllChildren();
}
