/*
 * Checks that the SoundPlayer turns effect numbers into the right files, loads them ahead, obeys
 * the sound switch and fades the music. The table of numbers and paths is the reference for
 * playing as well as for loading, and numbers outside it must do nothing. The switch belongs to
 * the shared KestrixGamer, while volume and playing state are read from the Audio functions. Fades
 * run over time, so those tests wait between their checks.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "game/app/KestrixGamer.h"
#include "support/EffectsTest.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Audio = engine::Audio;

namespace {

/// The effects that the game's callers play, and the files that they are heard from.
constexpr std::pair<int, std::string_view> kEffects[] = {
    {0, "sounds/eff/rc_0.ogg"},
    {1, "sounds/eff/exp_12.ogg"},
    {2, "sounds/eff/exp_13.ogg"},
    {3, "sounds/eff/flyb_14.ogg"},
    {4, "sounds/eff/flyb_15.ogg"},
    {5, "sounds/eff/item_18.ogg"},
    {6, "sounds/eff/item_19.ogg"},
    {7, "sounds/eff/item_20.ogg"},
    {8, "sounds/eff/exp_21.ogg"},
    {9, "sounds/eff/exp_24.ogg"},
    {10, "sounds/eff/alarm_25.ogg"},
    {11, "sounds/eff/dida_26.ogg"},
    {12, "sounds/eff/item_27.ogg"},
    {13, "sounds/eff/missle_28.ogg"},
    {14, "sounds/eff/glass_29.ogg"},
    {15, "sounds/eff/glass_30.ogg"},
    {16, "sounds/eff/star_31.ogg"},
    {17, "sounds/eff/star_32.ogg"},
    {18, "sounds/eff/force_33.ogg"},
    {19, "sounds/eff/shield_34.ogg"},
    {20, "sounds/eff/rocket_36.ogg"},
    {21, "sounds/eff/chest_83.ogg"},
    {22, "sounds/eff/time_37.ogg"},
    {23, "sounds/eff/hole_38.ogg"},
    {24, "sounds/eff/exp_39.ogg"},
    {25, "sounds/eff/fire_40.ogg"},
    {26, "sounds/eff/heli_41.ogg"},
    {27, "sounds/eff/juqing_42.ogg"},
    {28, "sounds/eff/chengj_43.ogg"},
    {29, "sounds/eff/thunder_44.ogg"},
    {67, "sounds/eff/pvoice_go_19_82.ogg"},
};

// Searches by the number alone, so the gap between 29 and 67 in the table counts as unknown.
bool isEffect(int id)
{
    return std::ranges::find(kEffects, id, &std::pair<int, std::string_view>::first) != std::end(kEffects);
}

} // namespace

class SoundPlayerTest : public EffectsTest {
protected:
    // The sound switch lives in this shared object, so it is destroyed to keep a test that turned
    // sound off from silencing the next one.
    ~SoundPlayerTest() override { KestrixGamer::destroyInstance(); }

    SoundPlayer* m_player = add(SoundPlayer::shareSoundPlayer());
};

TEST_F(SoundPlayerTest, PlaysItsOwnFileOfThePackageForEveryKnownIdAndNothingForTheRest)
{
    for (const auto& [id, path] : kEffects) {
        // Ogg files begin with these four letters, so this shows that the path exists and holds a
        // file of that format.
        EXPECT_THAT(engine::Files::read(path), testing::Optional(testing::StartsWith("OggS"))) << path;
        const int before = countSounds(path);
        const int allBefore = countSounds("");
        m_player->Play(static_cast<SoundId>(id));
        EXPECT_EQ(countSounds(path) - before, 1) << id;
        // The total must rise by one as well, which rules out a second sound from another file.
        EXPECT_EQ(countSounds("") - allBefore, 1) << id;
        EXPECT_TRUE(m_player->isPreloaded(static_cast<SoundId>(id))) << id;
    }
    // The range reaches past both ends of the table and through its gap, so it includes negative
    // numbers, 30 to 66 and 68 to 79.
    for (int id = -2; id < 80; ++id) {
        if (isEffect(id))
            continue;
        const int before = countSounds("");
        m_player->Play(static_cast<SoundId>(id));
        EXPECT_EQ(countSounds(""), before) << id;
        EXPECT_FALSE(m_player->isPreloaded(static_cast<SoundId>(id))) << id;
    }
}

TEST_F(SoundPlayerTest, LoadsEveryEffectAheadWhileSoundIsOnAndNoneWhileItIsOff)
{
    // The silent case comes first, because once the effects are loaded it could no longer show
    // that nothing was loaded.
    KestrixGamer::shareKestrixGamer()->SetSoundOff();
    m_player->preLoadSound(-1, 0);
    EXPECT_FALSE(m_player->isPreloaded(SoundId::Alarm));

    KestrixGamer::shareKestrixGamer()->SetSoundOn();
    m_player->preLoadSound(-1, 0);
    for (int id = 0; id < 80; ++id) {
        EXPECT_EQ(m_player->isPreloaded(static_cast<SoundId>(id)), isEffect(id)) << id;
    }
    // Loading ahead must not be heard.
    EXPECT_EQ(countSounds(""), 0);
}

TEST_F(SoundPlayerTest, StartsNothingWhileSoundIsOff)
{
    KestrixGamer::shareKestrixGamer()->SetSoundOff();
    m_player->Play(SoundId::Alarm);
    m_player->PlayMusic("sounds/title.ogg", true);
    EXPECT_EQ(countSounds(""), 0);
    // With the sound off, an effect is not even loaded by the attempt to play it.
    EXPECT_FALSE(m_player->isPreloaded(SoundId::Alarm));
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_F(SoundPlayerTest, FadesInOneStepPastTheTargetAndOutToAStop)
{
    m_player->PlayMusic("sounds/title.ogg", true);
    m_player->FadeinBackgroundMusic(0.5f);
    wait(1.05);
    // About one second in, the volume is at 0.3. It ends at 0.6, a little above the 0.5 asked for,
    // and stays there.
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.3f);
    wait(3);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.6f);

    m_player->FadeoutBackgroundMusic();
    // The way out is faster: it is halfway down from 0.6 after 0.38 seconds. Half a second later
    // the volume is 0 and the music has stopped, not just gone silent.
    wait(0.38);
    EXPECT_NEAR(Audio::musicVolume(), 0.3f, 1e-5);
    EXPECT_TRUE(Audio::isMusicPlaying());
    wait(0.5);
    EXPECT_EQ(Audio::musicVolume(), 0);
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_F(SoundPlayerTest, AFadeInEndsAFadeOutThatIsStillUnderWay)
{
    m_player->PlayMusic("sounds/title.ogg", true);
    m_player->FadeoutBackgroundMusic();
    wait(0.25);
    // The fade-out is still running here and would end by stopping the music. The new fade starts
    // from silence and must call the old one off, so that the music is still playing at 0.6
    // afterwards.
    Audio::setMusicVolume(0);
    m_player->FadeinBackgroundMusic(0.5f);
    wait(2.5);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.6f);
}
