/*
 * Plays music and effects through SDL's audio with a driver chosen by name, and checks the
 * reported state and the logged errors. Nothing is listened to: the dummy driver stands in for a
 * device, and an unknown name stands for a machine without one. Every test opens the device
 * itself, and sound files are either borrowed from the resources or written on the spot.
 */
#include "engine/audio/Audio.h"
#include "support/ResourceFolderTest.h"

#include <cstdlib>

namespace {

using namespace engine;

class Sound : public ResourceFolderTest {
protected:
    static bool openDevice(const char* driver)
    {
        // Must come before the opening, since SDL looks at the variable when its audio part
        // starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return Audio::open();
    }
};

TEST_F(Sound, MusicKeepsItsStateWithAndWithoutADevice)
{
    const std::string piece = "sounds/eff/alarm_25.ogg";
    borrow(piece);
    for (const char* driver : {"absent", "dummy"}) {
        // Opening fails for the unknown driver, yet all the checks below are the same for both.
        EXPECT_EQ(openDevice(driver), driver == std::string("dummy"));
        Audio::playMusic(piece, true);
        Audio::pauseMusic();
        EXPECT_FALSE(Audio::isMusicPlaying());
        Audio::resumeMusic();
        EXPECT_TRUE(Audio::isMusicPlaying());
        Audio::stopMusic();
        // Resuming brings back paused music only; after a stop there is nothing to resume.
        Audio::resumeMusic();
        EXPECT_FALSE(Audio::isMusicPlaying());
    }
}

TEST_F(Sound, AFullMixerDropsVoicesQuietly)
{
    borrow("sounds/eff/alarm_25.ogg");
    ASSERT_TRUE(openDevice("dummy"));
    for (int index = 0; index < 40; ++index) {
        const std::string name = std::to_string(index) + ".ogg";
        // The links give one recording 40 names, so the engine is asked for 40 different sounds,
        // all started without waiting for earlier ones to end.
        std::filesystem::create_symlink(pathOf("sounds/eff/alarm_25.ogg"), pathOf(name));
        Audio::playEffect(name);
    }
    EXPECT_THAT(log(), testing::IsEmpty());
}

TEST_F(Sound, ABadSoundIsNamedOnce)
{
    ASSERT_TRUE(openDevice("dummy"));
    writeFile("broken.ogg", "OggS and nothing after");
    for (const std::string name : {"absent.ogg", "broken.ogg"}) {
        Audio::playEffect(name);
        Audio::playEffect(name);
        expectErrorNaming(name);
        Audio::playMusic(name, false);
        // The music call reports the same name afresh, although the effect has already done so.
        expectErrorNaming(name);
        EXPECT_FALSE(Audio::isMusicPlaying());
    }
}

} // namespace
