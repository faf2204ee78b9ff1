/*
 * Checks what outlives a launch of the game and what is set afresh: saved files, coins, prices,
 * finished stages, sound and vibration. A launch is imitated inside one process by dropping the
 * state held in memory and running the initialisation again, so only what was stored can come
 * back.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "game/app/KestrixGamer.h"
#include "game/app/LoadingScene.h"
#include "game/data/ItemId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ProgressStore.h"
#include "support/GameTest.h"

namespace {

using ApplicationTest = GameTest;

// Uses plain TEST rather than the fixture, because the files must be in the directory before the
// session starts.
TEST(Application, QuittingOnTheLogoLeavesThePlayersFilesAlone)
{
    const playtest::TemporaryDirectory saves;
    const std::string files[]{saves.path() + "/qvt.g", saves.path() + "/GameData.data"};
    for (const std::string& file : files)
        ASSERT_TRUE(engine::Files::replaceFile(file, "the player's"));

    playtest::Session({.dataDirectory = saves.path()}).quit();
    for (const std::string& file : files)
        EXPECT_EQ(engine::Files::readFile(file), "the player's");
}

TEST_F(ApplicationTest, ALaterLaunchKeepsTheStoreButForgetsFinishedStagesAndRepricesPlanes)
{
    EXPECT_EQ(QvtGetItemPrice(ItemId::kZhineng), 6000);
    EXPECT_EQ(QvtGetItemPrice(ItemId::kBomb), 500);
    EXPECT_EQ(QvtGetItemPrice(ItemId::kShield), 600);
    const int price = QvtGetItemPrice(ItemId::kP63);
    QvtSetItemPrice(ItemId::kP63, 1);
    QvtSubCoin(500);
    QvtFinishedScene(4);
    // Drops the store from memory, so that the values checked below have been loaded again.
    QvtFree();

    LoadingScene::ininGameDate();
    // The 500 spent stay spent: the total was 3000. The price of 1 set above gives way to the
    // configured one.
    EXPECT_EQ(QvtGetCoinTotall(), 2500);
    EXPECT_FALSE(QvtIsSceneFinished(4));
    EXPECT_EQ(QvtGetItemPrice(ItemId::kP63), price);
}

TEST_F(ApplicationTest, APlaneWithoutARecordIsLoggedAndKeepsItsPrice)
{
    const int price = QvtGetItemPrice(ItemId::kP63);
    // Without the configuration the launch finds no record for the plane; it must log this and
    // leave the price as it was.
    GameConfig::destroyInstance();
    LoadingScene::ininGameDate();
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("the player 1 is not configured")));
    EXPECT_EQ(QvtGetItemPrice(ItemId::kP63), price);
}

TEST_F(ApplicationTest, TheForegroundResumesTheMusicOnlyWhileSoundIsOn)
{
    // The music may start a little after the launch, so allow it up to 5 seconds.
    ASSERT_TRUE(waitUntil(engine::Audio::isMusicPlaying, 5));
    runtime().enterBackground();
    EXPECT_FALSE(engine::Audio::isMusicPlaying());
    runtime().enterForeground();
    EXPECT_TRUE(engine::Audio::isMusicPlaying());

    KestrixGamer::shareKestrixGamer()->SetSoundOff();
    runtime().enterBackground();
    runtime().enterForeground();
    EXPECT_FALSE(engine::Audio::isMusicPlaying());
}

TEST_F(ApplicationTest, VibrationOutlastsALaunchAndSoundDoesNot)
{
    // Destroys the instance before Init(), so each call returns a new one. A setting made on the
    // result of one call is therefore read back by the next only if it was stored.
    const auto relaunched = [] {
        KestrixGamer::destroyInstance();
        KestrixGamer::shareKestrixGamer()->Init();
        return KestrixGamer::shareKestrixGamer();
    };
    EXPECT_FALSE(relaunched()->IsVibrateOn());
    relaunched()->SetVibrateOn();
    EXPECT_TRUE(relaunched()->IsVibrateOn());
    relaunched()->SetVibrateOff();
    EXPECT_FALSE(relaunched()->IsVibrateOn());
    relaunched()->SetSoundOff();
    EXPECT_TRUE(relaunched()->IsSoundOn());
}

} // namespace
