/*
 * Creates a particle effect from a numbered file, or from the settings of an effect already
 * loaded. `Create` reads the file, and `Copy` then makes further effects from the settings in
 * memory.
 */
#include "game/effect/ZvParticle.h"

#include "engine/core/Log.h"

ZvParticle* ZvParticle::Create(int type, bool additive)
{
    auto* effect = engine::make<ZvParticle>();
    // Type 7 reads "effect/particle/7.plist".
    effect->m_path = fmt::format("effect/particle/{}.plist", type);
    if (!effect->initWithFile(effect->m_path))
        return nullptr;
    effect->setBlend(additive ? engine::Blend::Additive : engine::Blend::Normal);
    effect->setAutoRemoveOnFinish(true);
    return effect;
}

ZvParticle* ZvParticle::Copy(ZvParticle* target) const
{
    if (!target)
        target = engine::make<ZvParticle>();
    target->m_path = m_path;

    engine::ParticleSettings copied = settings();
    // Changed on the local settings, so the copy does not face its direction while the source
    // keeps its own flag.
    copied.faceDirection = false;
    if (!target->initWithSettings(copied)) {
        engine::logError("ZvParticle::Copy the particle store of the copy failed to initialise");
        return nullptr;
    }
    target->setPosition(getPosition());
    target->setAutoRemoveOnFinish(true);
    return target;
}
