/*
 * Maps effect ids to files, plays them, and fades the music in steps. An effect goes from id to
 * path through one table, is decoded if its bit is not yet set, and is then played. Both fades
 * count in the same volume member and hand each new value to the audio engine from a timer. The
 * sound switch is read at each request to play or preload, while the fades do not consult it.
 */
#include "game/effect/SoundPlayer.h"

#include "engine/audio/Audio.h"
#include "game/app/KestrixGamer.h"
#include "game/util/GeometryUtil.h"
#include "game/util/Singleton.h"

#include <algorithm>

namespace {

constexpr float kFadeStep = 0.1f;
constexpr float kFadeOutInterval = 0.1f;
constexpr float kFadeInInterval = 0.3f;

struct SoundFile {
    SoundId id;
    const char* path;
};

// Searched by id, so the order is free and the numbers in the file names carry no meaning here. An
// id without a row is silent. A new id must stay below `kSoundSlots`, since it also indexes the
// bits of `m_preloaded`.
constexpr SoundFile kSoundFiles[] = {
    {SoundId::Hit, "sounds/eff/rc_0.ogg"},
    {SoundId::SmallBlast, "sounds/eff/exp_12.ogg"},
    {SoundId::MediumBlast, "sounds/eff/exp_13.ogg"},
    {SoundId::FlyIn, "sounds/eff/flyb_14.ogg"},
    {SoundId::BigSkill, "sounds/eff/flyb_15.ogg"},
    {SoundId::Pickup, "sounds/eff/item_18.ogg"},
    {SoundId::Bonus, "sounds/eff/item_19.ogg"},
    {SoundId::Coin, "sounds/eff/item_20.ogg"},
    {SoundId::Crash, "sounds/eff/exp_21.ogg"},
    {SoundId::DistantBlast, "sounds/eff/exp_24.ogg"},
    {SoundId::Alarm, "sounds/eff/alarm_25.ogg"},
    {SoundId::Tick, "sounds/eff/dida_26.ogg"},
    {SoundId::Heal, "sounds/eff/item_27.ogg"},
    {SoundId::Missile, "sounds/eff/missle_28.ogg"},
    {SoundId::GlassShatter, "sounds/eff/glass_29.ogg"},
    {SoundId::GlassCrack, "sounds/eff/glass_30.ogg"},
    {SoundId::Star, "sounds/eff/star_31.ogg"},
    {SoundId::BrightStar, "sounds/eff/star_32.ogg"},
    {SoundId::Force, "sounds/eff/force_33.ogg"},
    {SoundId::ShieldAbsorb, "sounds/eff/shield_34.ogg"},
    {SoundId::Rocket, "sounds/eff/rocket_36.ogg"},
    {SoundId::Chest, "sounds/eff/chest_83.ogg"},
    {SoundId::TimeWarp, "sounds/eff/time_37.ogg"},
    {SoundId::BlackHole, "sounds/eff/hole_38.ogg"},
    {SoundId::LargeBlast, "sounds/eff/exp_39.ogg"},
    {SoundId::EnemyFire, "sounds/eff/fire_40.ogg"},
    {SoundId::Electric, "sounds/eff/heli_41.ogg"},
    {SoundId::StoryPanel, "sounds/eff/juqing_42.ogg"},
    {SoundId::Achievement, "sounds/eff/chengj_43.ogg"},
    {SoundId::Thunder, "sounds/eff/thunder_44.ogg"},
    {SoundId::Go, "sounds/eff/pvoice_go_19_82.ogg"},
};

Singleton<SoundPlayer> instance;

bool isSoundOn()
{
    return KestrixGamer::shareKestrixGamer()->IsSoundOn();
}

} // namespace

SoundPlayer* SoundPlayer::shareSoundPlayer()
{
    return instance.get(engine::make<SoundPlayer>);
}

void SoundPlayer::destroyInstance()
{
    instance.destroy();
}

const char* SoundPlayer::pathOf(SoundId id)
{
    // A linear search; an id that is not in the table ends at the end pointer and yields null.
    const auto* file = std::ranges::find(kSoundFiles, id, &SoundFile::id);
    return file == std::end(kSoundFiles) ? nullptr : file->path;
}

bool SoundPlayer::isPreloaded(SoundId id) const
{
    // The path test comes first because it also guards the index: an id outside the table could
    // lie beyond the bitset, whose operator[] does not check its range.
    return pathOf(id) && m_preloaded[static_cast<std::size_t>(id)];
}

void SoundPlayer::Play(SoundId id)
{
    const char* path = pathOf(id);
    // Tested before decoding, so a silent id or a switched-off sound leaves the bit clear and
    // costs no decoding.
    if (!path || !isSoundOn())
        return;
    decodeOnce(id, path);
    engine::Audio::playEffect(path);
}

// The range arguments are ignored; the whole table is walked.
void SoundPlayer::preLoadSound(int /*first*/, int /*last*/)
{
    if (!isSoundOn())
        return;
    for (const SoundFile& file : kSoundFiles)
        decodeOnce(file.id, file.path);
}

void SoundPlayer::decodeOnce(SoundId id, const char* path)
{
    // For a non-const bitset, operator[] returns a proxy, so `auto` holds a reference to the bit
    // and the assignment below writes into `m_preloaded`.
    if (auto preloaded = m_preloaded[static_cast<std::size_t>(id)]; !preloaded) {
        engine::Audio::preloadEffect(path);
        preloaded = true;
    }
}

void SoundPlayer::PlayMusic(const std::string& path, bool loop)
{
    if (isSoundOn())
        engine::Audio::playMusic(path, loop);
}

void SoundPlayer::FadeoutBackgroundMusic()
{
    // The fade starts from the volume in force, so quieter music takes fewer steps to stop.
    m_fadeVolume = engine::Audio::musicVolume();
    // Removing the timer first makes a repeated call restart the interval with a single timer.
    unschedule(&SoundPlayer::fadeOutTick);
    schedule(&SoundPlayer::fadeOutTick, kFadeOutInterval);
}

void SoundPlayer::fadeOutTick()
{
    // Tests the volume set by the previous tick, so the music is heard at its lowest step for one
    // more interval before it stops.
    if (m_fadeVolume < GeometryUtil::kEpsilon) {
        engine::Audio::stopMusic();
        unschedule(&SoundPlayer::fadeOutTick);
    }
    m_fadeVolume -= kFadeStep;
    // The count itself may drop below 0, which satisfies the test at the next tick; the engine is
    // given 0 instead of, say, -0.05.
    engine::Audio::setMusicVolume(std::max(m_fadeVolume, 0.0f));
}

void SoundPlayer::FadeinBackgroundMusic(float target)
{
    m_fadeVolume = 0;
    m_fadeTarget = target;
    // A fade-out still under way would stop the music that is fading in.
    unschedule(&SoundPlayer::fadeOutTick);
    unschedule(&SoundPlayer::fadeInTick);
    schedule(&SoundPlayer::fadeInTick, kFadeInInterval);
}

void SoundPlayer::fadeInTick()
{
    // Tested before the step is added, so the tick that ends the fade still raises the volume
    // once. For a target of 0.5, five ticks reach 0.5 and the sixth ends at 0.6.
    if (m_fadeVolume >= m_fadeTarget)
        unschedule(&SoundPlayer::fadeInTick);
    m_fadeVolume += kFadeStep;
    engine::Audio::setMusicVolume(m_fadeVolume);
}
