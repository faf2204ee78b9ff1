/*
 * Shows a bolt between two points through one shared helper, which draws the line, plays the
 * crackle and hands back the effect layer, so that each caller only adds its own halos and sparks.
 */
#include "game/player/Lightning.h"

#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"

namespace Lightning {

namespace {

constexpr float kBoltSeconds = 0.3F;

BoomLayer& playBolt(engine::Vec2 from, engine::Vec2 to)
{
    BoomLayer& effects = *BoomLayer::shareBoomLayer();
    effects.playElectricEffect(from, to, kBoltSeconds, kColour);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Electric);
    return effects;
}

} // namespace

void arc(engine::Vec2 from, engine::Vec2 to)
{
    BoomLayer& effects = playBolt(from, to);
    effects.PlayHalo(Halo::Electric, from);
    effects.PlayHalo(Halo::Electric, to);
}

void strike(engine::Vec2 from, engine::Vec2 enemy)
{
    BoomLayer& effects = playBolt(from, enemy);
    effects.Play(BoomKind::Spark, enemy, true);
    effects.PlayHalo(Halo::Electric, enemy);
    effects.PlayHalo(Halo::Electric, from);
}

// The halo sits at half the design width and height, so its place does not depend on where the
// bolt ran.
void maybeFlashScreen(int odds)
{
    if (Random::oneIn(odds))
        BoomLayer::shareBoomLayer()->PlayHalo(Halo::EnergyWave, {kDesignWidth / 2, kDesignHeight / 2});
}

} // namespace Lightning
