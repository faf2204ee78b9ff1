/*
 * Plays the screen effect of a big skill, and the stage's music and voice. A Start signal puts up
 * a flash picture and a sprite batch, and a timer then drops streaks into the batch.
 * bigSkillEffectEndC takes it all down, either when the flash has faded or when another signal
 * arrives. m_bigSkillEffect and m_bigSkillLines keep the two nodes for that purpose; the sound
 * methods do not touch them.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "game/data/Random.h"
#include "game/effect/SoundPlayer.h"
#include "game/player/skill/BigSkill.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"

namespace {

constexpr const char* kFlashPicture = "effect/bigskill/bigSkill_effect.jpeg";
constexpr float kFlashTime = 2;
constexpr float kFlashFadeTime = 5;

constexpr const char* kStreakSheet = "effect/bigskill/bigskill_line.plist";
constexpr const char* kStreakTexture = "effect/bigskill/bigskill_line.jpeg";
constexpr float kStreakInterval = 0.2f;
// The columns mirror each other about 320 and leave the middle clear between 200 and 440.
// bigSkillLineEffect pairs them from both ends, so an odd count would leave the middle one unused.
constexpr std::array kStreakColumns{20, 50, 80, 110, 140, 170, 200, 440, 470, 500, 530, 560, 590, 620};

/// The question that the continue dialog would ask aloud. The sound player has no such effect.
constexpr auto kAskVoice = static_cast<SoundId>(48);

engine::Sprite* createStreak(engine::SpriteFrame* frame, int column)
{
    constexpr int kLowestStart = 1800;
    constexpr int kStartSpread = 800;
    constexpr int kJitter = 10;
    constexpr float kFallTime = 0.5f;
    constexpr engine::Vec2 kFall{0, -2500};

    auto* streak = engine::Sprite::createWithFrame(frame);
    streak->setAnchorPoint({0.5f, 1});
    // The random height, from 1800 up to 2599, keeps the streaks of one round from falling as a
    // level row. Column 20 gives an x from 10 to 29.
    const int y = kLowestStart + Random::below(kStartSpread);
    const int x = column - kJitter + Random::below(2 * kJitter);
    streak->setPosition(engine::Vec2(x, y));
    streak->runAction(engine::sequence(engine::moveBy(kFallTime, kFall), engine::removeSelf()));
    return streak;
}

} // namespace

void GrivoGameMgr::bigSkillCallFuncND(BigSkill* skill, BigSkillSignal signal)
{
    // Returns before the clean-up below, so a sweep does not cut short an effect already on
    // screen.
    if (!skill || skill->isSweep())
        return;
    // A second start replaces the effect of the first.
    bigSkillEffectEndC();
    if (signal != BigSkillSignal::Start)
        return;

    m_bigSkillEffect.reset(engine::Sprite::create(kFlashPicture));
    if (m_bigSkillEffect) {
        m_bigSkillEffect->setAnchorPoint({0, 0});
        // After 2 seconds held and 5 fading, the last action ends the streaks along with the
        // flash.
        m_bigSkillEffect->runAction(engine::sequence(engine::delay(kFlashTime), engine::fadeTo(kFlashFadeTime, 0),
                                                     engine::call([this] { bigSkillEffectEndC(); })));
        addChild(m_bigSkillEffect, StageZ::BigSkillEffect);
    }
    // Must come before the timer starts, as bigSkillLineEffect takes its frame from this sheet.
    // The returned list of pictures is not needed here.
    loadBigSkillEffect();
    m_bigSkillLines.reset(engine::SpriteBatch::create(kStreakTexture));
    if (m_bigSkillLines) {
        addChild(m_bigSkillLines, StageZ::BigSkillEffect);
        schedule(&GrivoGameMgr::bigSkillLineEffect, kStreakInterval);
    }
}

std::vector<std::string> GrivoGameMgr::loadBigSkillEffect()
{
    engine::FrameCache::addSheet(kStreakSheet, kStreakTexture);
    return {kFlashPicture, kStreakTexture};
}

void GrivoGameMgr::bigSkillLineEffect()
{
    engine::SpriteFrame* frame = engine::FrameCache::get("bigskill_line_s.png");
    if (!frame)
        return;
    for (std::size_t i = 0; i < kStreakColumns.size() / 2; ++i) {
        m_bigSkillLines->addChild(createStreak(frame, kStreakColumns[i]));
        m_bigSkillLines->addChild(createStreak(frame, kStreakColumns[kStreakColumns.size() - 1 - i]));
    }
}

void GrivoGameMgr::bigSkillEffectEndC()
{
    // The timer goes first because bigSkillLineEffect uses m_bigSkillLines without testing it.
    unschedule(&GrivoGameMgr::bigSkillLineEffect);
    removeChild(m_bigSkillLines);
    m_bigSkillLines.reset();
    removeChild(m_bigSkillEffect);
    m_bigSkillEffect.reset();
}

void GrivoGameMgr::playBackgroundMusicUpdate()
{
    SoundPlayer* sounds = SoundPlayer::shareSoundPlayer();
    if (const char* track = stageMusic(m_run.sceneId))
        sounds->PlayMusic(track, true);
    // Makes the fade begin from silence. A scene without a track starts no music, but the fade
    // still runs.
    engine::Audio::setMusicVolume(0);
    sounds->FadeinBackgroundMusic(kStageMusicVolume);
}

void GrivoGameMgr::playSystemVoiceUpdate()
{
    engine::Audio::setEffectsVolume(1);
    SoundPlayer::shareSoundPlayer()->Play(kAskVoice);
}
