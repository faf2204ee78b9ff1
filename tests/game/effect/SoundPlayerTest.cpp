#include "engine/audio/Audio.h"
#include "game/app/KestrixGamer.h"
#include "support/EffectsTest.h"

namespace Audio = engine::Audio;

class SoundPlayerTest : public EffectsTest {
protected:
    ~SoundPlayerTest() override { KestrixGamer::destroyInstance(); }

    SoundPlayer* m_player = add(SoundPlayer::shareSoundPlayer());
};

TEST_F(SoundPlayerTest, PlaysAFileOfThePackageForEveryKnownIdAndNothingForTheRest)
{
    for (int id = -2; id < 80; ++id) {
        const int before = countSounds("sounds/eff/");
        m_player->Play(static_cast<SoundId>(id));
        const bool known = (id >= 0 && id <= 29) || id == 67;
        EXPECT_EQ(countSounds("sounds/eff/") - before, known ? 1 : 0) << id;
        EXPECT_EQ(m_player->isPreloaded(static_cast<SoundId>(id)), known) << id;
    }
}

TEST_F(SoundPlayerTest, LoadsEveryEffectAheadWhileSoundIsOnAndNoneWhileItIsOff)
{
    KestrixGamer::shareKestrixGamer()->SetSoundOff();
    m_player->preLoadSound(-1, 0);
    EXPECT_FALSE(m_player->isPreloaded(SoundId::Alarm));

    KestrixGamer::shareKestrixGamer()->SetSoundOn();
    m_player->preLoadSound(-1, 0);
    for (int id = 0; id < 80; ++id) {
        EXPECT_EQ(m_player->isPreloaded(static_cast<SoundId>(id)),
                  SoundPlayer::pathOf(static_cast<SoundId>(id)) != nullptr)
            << id;
    }
    EXPECT_EQ(countSounds(""), 0);
}

TEST_F(SoundPlayerTest, StartsNothingWhileSoundIsOff)
{
    KestrixGamer::shareKestrixGamer()->SetSoundOff();
    m_player->Play(SoundId::Alarm);
    m_player->PlayMusic("sounds/title.ogg", true);
    EXPECT_EQ(countSounds(""), 0);
    EXPECT_FALSE(m_player->isPreloaded(SoundId::Alarm));
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_F(SoundPlayerTest, FadesInOneStepPastTheTargetAndOutToAStop)
{
    m_player->PlayMusic("sounds/title.ogg", true);
    m_player->FadeinBackgroundMusic(0.5f);
    wait(1.05);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.3f);
    wait(3);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.6f);

    m_player->FadeoutBackgroundMusic();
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
    Audio::setMusicVolume(0);
    m_player->FadeinBackgroundMusic(0.5f);
    wait(2.5);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 0.6f);
}
