/*
 * Ends a stage and checks what the settlement screen awards, shows and stores. The first test sets
 * stars and records by hand and asks SettlementRecords directly; the others play the stage, clear
 * it through clearStage() and follow the screen over time. Records are written before the stage is
 * cleared, since the settlement compares against them.
 */
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/BKUserData.h"
#include "game/hud/SettlementRecords.h"
#include "game/hud/StageFixture.h"
#include "game/hud/UiAchieveP1.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/widget/ChestDialog.h"

namespace Sight = playtest::Sight;

namespace {

class SettlementTest : public StageFixture {
protected:
    static constexpr int kStage = 1;

    /// Clears the stage and waits for its stars.
    int clearStage()
    {
        // The stars are not there at once, so the count is read only after it has risen above 0.
        manager().SendCommand(GAME_COMMAND_GATE_NEXT);
        require([] { return Sight::top<UiAchieveP1>()->getStarCount() > 0; }, "award stars");
        return Sight::top<UiAchieveP1>()->getStarCount();
    }
};

TEST_F(SettlementTest, TheChestIsForTwoOrMoreStarsThatBeatTheRecord)
{
    enterStage(kStage);
    // A record of -1 is lower than a single star, yet one star brings no chest. Three stars after
    // a record of two do, and equal stars do not.
    const struct {
        int record;
        int stars;
        bool chest;
    } cases[] = {{-1, 1, false}, {-1, 2, true}, {1, 2, true}, {2, 2, false},
                 {2, 3, true},   {3, 2, false}, {3, 3, false}};
    for (const auto& [record, stars, chest] : cases) {
        BKUserData::setScene3StarInof(kStage, record);
        manager().setStarFlags({true, stars > 1, stars > 2});
        EXPECT_EQ(SettlementRecords::recordStars(), chest) << stars << " after " << record;
        // The record only rises: two stars after a record of three leave three.
        EXPECT_EQ(BKUserData::getScene3StarInfoBySceneID(kStage), std::max(record, stars));
    }
}

TEST_F(SettlementTest, OneDeathGivesTwoStarsAndOneDraw)
{
    play(kStage);
    plane()->killPlayer();
    // Waits for the revival too, so that the stage is not cleared with a dead plane.
    require([] { return manager().GetLifeUsed() == 1 && !plane()->isDead(); }, "revive the plane");

    EXPECT_EQ(clearStage(), 2);
    wait(2.1);
    ASSERT_TRUE(shows("ChestDialog"));
    EXPECT_EQ(Sight::top<ChestDialog>()->getDrawsLeft(), 1);
    EXPECT_EQ(Sight::pictures("drawbox_head_02").size(), 1);
}

TEST_F(SettlementTest, ARunThatOnlyEqualsTheRecordsLeavesByItselfAndLowersNothing)
{
    play(kStage);
    // Stage 1 is cleared with a furthest stage of 7, full stars and an equal score, so nothing is
    // a new record. Only last_scene_pass is still written.
    BKUserData::setScenePass(7);
    BKUserData::setScene3StarInof(kStage, 3);
    BKSetIntegerForKey("best_ranking_score_case_1", GameRanking::get_ranking_score());

    EXPECT_EQ(clearStage(), 3);
    wait(2.9);
    EXPECT_THAT(Sight::pictures("new_record_flag"), testing::IsEmpty());
    EXPECT_FALSE(shows("ChestDialog"));
    // The screen is still up after 4.9 seconds and gone after 5.1.
    wait(2);
    EXPECT_TRUE(shows("UiAchieveP1"));
    wait(0.2);
    EXPECT_FALSE(shows("UiAchieveP1"));
    EXPECT_EQ(BKUserData::getScenePassID(), 7);
    EXPECT_EQ(BKGetIntegerForKey("last_scene_pass"), kStage);
}

} // namespace
