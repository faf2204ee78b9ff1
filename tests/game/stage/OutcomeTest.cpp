/*
 * Plays stages to a win, a death or both and checks what is paid, dropped and recorded. The tests
 * steer the stage manager directly with commands and counters instead of fighting, and wait in
 * game time for what follows. Several of them turn on the order of the calls, because the first
 * outcome decides whether the later one counts. Coins, pass records and items live in shared
 * singletons, so the tests read them before and after, or clear the items in between.
 */
#include "game/combat/ItemSystem.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/stage/StageTest.h"

namespace {

CDataBossModePassInfo& passRecord(int gate)
{
    return *GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(gate);
}

int worthOf(ItemKind kind)
{
    // Adds up the values and not the number of items, because one drop may be spread over several
    // items or lie in a single one.
    int worth = 0;
    for (const ItemNode* item : ItemSystem::shareItemSystem()->getItems())
        worth += item->getKind() == kind ? item->getValue() : 0;
    return worth;
}

TEST_F(StageTest, ABossModeWinAfterDeathDoesNotCount)
{
    playQuietly(20);
    plane()->killPlayer();
    // The death comes first, so neither the drop nor the command to go on may turn the gate into a
    // win.
    manager().BossModeDropItems(0, 0);
    manager().SendCommand(GAME_COMMAND_GATE_NEXT);
    wait(3);
    // Gate 20 keeps its pass record under index 2, the same index by which its rewards are looked
    // up.
    EXPECT_FALSE(passRecord(2).isPassed());
    EXPECT_EQ(countOf("UIBossRanking"), 0u);
    EXPECT_EQ(countOf("UIBossRankingFailed"), 1u);
}

TEST_F(StageTest, ABossModeDeathAfterTheWinDoesNotCountAndTheWinPaysOnce)
{
    playQuietly(20);
    manager().BossModeDropItems(0, 0);
    // The reverse order of the test above: the win is already settled, so this death must not
    // bring up the failure screen.
    plane()->killPlayer();
    wait(3);
    manager().SetPlayerCoin(40);
    const int coins = QvtGetCoinTotall();
    manager().SendCommand(GAME_COMMAND_GATE_NEXT);
    // The command is repeated on purpose. The 40 coins are paid once, so the total rises by 40 and
    // not by 80.
    manager().SendCommand(GAME_COMMAND_GATE_NEXT);
    EXPECT_EQ(countOf("UIBossRanking"), 1u);
    EXPECT_EQ(countOf("UIBossRankingFailed"), 0u);
    EXPECT_EQ(QvtGetCoinTotall(), coins + 40);
}

TEST_F(StageTest, TheBossModeRewardFollowsTheTimeAndShrinksOnARepeat)
{
    playQuietly(20);
    const CConfigBossMode& rewards = *GameConfig::shareGameConfig()->getConfigBossMode();
    const auto coinsDropped = [] {
        // Clears the field first, so that the sum covers this drop alone and not the coins of the
        // previous one.
        ItemSystem::shareItemSystem()->clearItems(ITEM_KIND_ALL);
        manager().BossModeDropItems(0, 0);
        return worthOf(ITEM_KIND_COIN);
    };

    // Grades run from 2, the fastest, down to 0. Each is won twice: the second argument of the
    // lookup is 0 for the first win and 1 for the repeat.
    for (const int grade : {2, 1, 0}) {
        EXPECT_FALSE(passRecord(2).isPassGrade(grade));
        EXPECT_EQ(coinsDropped(), rewards.getConfigBossModeDescByGrade(2, 0, grade)->coin);
        EXPECT_TRUE(passRecord(2).isPassGrade(grade));
        EXPECT_EQ(coinsDropped(), rewards.getConfigBossModeDescByGrade(2, 1, grade)->coin);
        if (grade > 0)
            wait(static_cast<float>(rewards.getConfigBossModeDescByGrade(2, 0, grade)->useTime)
                 - manager().getGamingTime() + 0.1);
    }
}

TEST_F(StageTest, ABossModeWinWithoutItsRewardsIsLoggedAndPaysNothing)
{
    playQuietly(20);
    // Takes the loaded rewards away in the middle of the stage, so the win finds no entry to pay
    // from.
    GameConfig::destroyInstance();
    manager().BossModeDropItems(0, 0);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("gate 2 has no reward")));
    EXPECT_THAT(ItemSystem::shareItemSystem()->getItems(), testing::IsEmpty());
    EXPECT_FALSE(passRecord(2).isPassed());
}

/// The seconds from the last life's end to the clear: in the fall, before the continue dialog, and under it.
class ClearAfterDeathTest : public StageTest, public testing::WithParamInterface<double> {};

TEST_P(ClearAfterDeathTest, TheClearCancelsTheGameOver)
{
    playQuietly(2);
    manager().setPlaneLifeCount(1);
    plane()->killPlayer();
    wait(GetParam());
    manager().SendCommand(GAME_COMMAND_GATE_NEXT);
    // The wait is expected to time out: for 20 seconds neither the continue dialog nor the home
    // screen may appear.
    EXPECT_FALSE(waitUntil([] { return countOf("GameLostDialog") + countOf("UIHome") > 0; }, 20));
    // Depending on the moment of the clear, the result is either still on screen or already saved,
    // and both prove the win.
    EXPECT_TRUE(countOf("UiAchieveP1") == 1 || QvtIsSceneFinished(2));
}

INSTANTIATE_TEST_SUITE_P(Moments, ClearAfterDeathTest, testing::Values(1, 4, 7.5));

TEST_F(StageTest, ADeathDropsWhatThePlaneCarried)
{
    playQuietly(2);
    manager().SetPlayerCoin(30);
    manager().SetPlayerBb(2);
    manager().SetPlayerMainGun(3);
    plane()->setMgGrade(3);
    plane()->killPlayer();
    ASSERT_TRUE(waitUntil([] { return manager().getPlaneLifeCount() == 1; }, 3));
    EXPECT_EQ(worthOf(ITEM_KIND_COIN), 30);
    EXPECT_EQ(worthOf(ITEM_KIND_BOMB), 2);
    // The gun counter and the plane's gun grade are both 3, yet the drop is worth 3 and not 6.
    EXPECT_EQ(worthOf(ITEM_KIND_POWER_UP), 3);
    EXPECT_EQ(manager().GetPlayerCoin() + manager().GetPlayerBb() + manager().GetPlayerMainGun(), 0);
    EXPECT_EQ(plane()->getMgGrade(), 0);

    // The plane must be flying again before it can be killed a second time.
    ASSERT_TRUE(waitUntil([] { return !plane()->isDead(); }, 2));
    ItemSystem::shareItemSystem()->clearItems(ITEM_KIND_ALL);
    plane()->killPlayer();
    ASSERT_TRUE(waitUntil([] { return manager().getPlaneLifeCount() == 0; }, 3));
    // The field was cleared and the plane carries nothing now, so these 5 come from losing the
    // last life and not from the counters.
    EXPECT_EQ(worthOf(ITEM_KIND_POWER_UP), 5);
}

TEST_F(StageTest, DeathDropsWaitForThePlayerWhileOrdinaryDropsFlyOffAfterTenSeconds)
{
    playQuietly(2);
    manager().SetPlayerCoin(30);
    manager().SetPlayerBb(2);
    manager().SetPlayerShield(3);
    manager().SetPlayerMainGun(4);
    plane()->killPlayer();
    ASSERT_TRUE(waitUntil([] { return manager().getPlaneLifeCount() == 1; }, 3));
    const double death = manager().getGamingTime();
    ItemSystem::shareItemSystem()->addItems(ITEM_KIND_SPIT, 6, 480, 320, 480);
    // A frozen plane collects nothing, so whatever goes has flown off.
    ASSERT_TRUE(waitUntil([] { return !plane()->isDead(); }, 2));
    manager().SendCommand(GAME_COMMAND_FREEZE_PLAYER);

    const auto expectDeathDrops = [] {
        EXPECT_EQ(worthOf(ITEM_KIND_COIN), 30);
        EXPECT_EQ(worthOf(ITEM_KIND_BOMB), 2);
        EXPECT_EQ(worthOf(ITEM_KIND_SHIELD), 3);
        EXPECT_EQ(worthOf(ITEM_KIND_POWER_UP), 4);
    };
    // Waiting is measured from the death and not from this line, so the time until the plane
    // returned is already included.
    wait(death + 9.5 - manager().getGamingTime());
    EXPECT_EQ(worthOf(ITEM_KIND_SPIT), 6);
    EXPECT_TRUE(waitUntil([] { return worthOf(ITEM_KIND_SPIT) == 0; }, 12));
    expectDeathDrops();

    // The same four sums are checked again 215 seconds after the death, long after the ordinary
    // drops have gone.
    wait(death + 215 - manager().getGamingTime());
    ASSERT_FALSE(manager().isStageOver());
    expectDeathDrops();
}

TEST_F(StageTest, AnEndlessRunScoresWholeSecondsAndRestartsInPlace)
{
    playQuietly(SceneId::kEndless);
    const int coins = QvtGetCoinTotall();
    manager().SetPlayerCoin(12);
    wait(18.8 - manager().getGamingTime());
    plane()->killPlayer();
    ASSERT_TRUE(waitUntil([] { return manager().isStageOver(); }, 3));
    // The kill comes at 18.8 seconds, yet 20 whole seconds count, as the run ends only after the
    // fall. At 56 a second that makes 1120.
    EXPECT_EQ(BKGetIntegerForKey(SettingKey::kEndlessBestScore), 20 * 56);
    EXPECT_EQ(QvtGetCoinTotall(), coins + 12);

    wait(1);
    tap(playtest::Sight::centreOf(*playtest::Sight::widgets("btn_again").at(0)));
    EXPECT_FALSE(manager().isStageOver() || plane()->isDead());
    plane()->killPlayer();
    ASSERT_TRUE(waitUntil([] { return manager().isStageOver(); }, 3));
    // The second run is much shorter, so the best score has to stay at 1120.
    EXPECT_EQ(BKGetIntegerForKey(SettingKey::kEndlessBestScore), 20 * 56);
}

} // namespace
