/*
 * Runs the game with a recording Java host attached and compares the calls that reach the host
 * with exact texts in exact order. One test feeds item and level records straight to DataCheckMgr;
 * the other walks through a visit from launch to exit. Both rely on takeCalls() emptying the
 * record, so each expectation covers just the steps since the one before it.
 */
#include "game/data/save/ObscuredSettings.h"
#include "game/host/DataCheckMgr.h"
#include "game/host/RecordingHost.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

/// The host comes first, so that it hears the launch.
class HostedGame : public RecordingHost, public GameTest {
protected:
    bool waitFor(std::string_view className)
    {
        return waitUntil([&] { return !playtest::Sight::ofClass(className).empty(); }, 10);
    }
};

// Spells out the whole expected call, so a changed field order or an added space fails the
// comparison. The item type and both reasons are fixed as empty; "buy", "防护盾", 1 and 600 give a
// record with itemCnt 1 and vituralCurrency 600.
std::string itemRecord(const std::string& action, const std::string& name, int count, int price)
{
    return "DC_ITEM({\"" + action + R"(":{"itemId":")" + name + R"(","itemType":"","itemCnt":)" + std::to_string(count)
           + R"(,"get_reason":"","use_reason":"","vituralCurrency":)" + std::to_string(price)
           + R"(,"currencyType":"金币"}}))";
}

TEST_F(HostedGame, RecordsArriveAsCompactJson)
{
    // Drops the calls of the launch, which would otherwise stand first in the list below.
    takeCalls();
    DataCheckMgr::ITEM(DC_ITEM_BUY, "shield", 1);
    DataCheckMgr::ITEM(DC_ITEM_GET, "rebord_card", 2);
    // The casts to 3 here and to -1 below give values without an action name: the record is still
    // sent, under an empty name. "p63" likewise gives an empty item name and price 0, while the
    // count of 7 is kept.
    DataCheckMgr::ITEM(static_cast<E_DC_ITEM>(3), "p63", 7);
    DataCheckMgr::LEVELS(DC_LEVELS_FAIL, 36);
    DataCheckMgr::LEVELS(DC_LEVELS_COMPLETE, 0);
    DataCheckMgr::LEVELS(static_cast<E_DC_LEVELS>(-1), 18);

    EXPECT_THAT(takeCalls(), ElementsAre(itemRecord("buy", "防护盾", 1, 600), itemRecord("get", "复活卡", 2, 0),
                                         itemRecord("", "", 7, 0),
                                         R"(DC_LEVELS({"fail":{"seqno":36,"levelId":"关卡36","failPoint":""}}))",
                                         R"(DC_LEVELS({"complete":{"seqno":0,"levelId":"关卡0","failPoint":""}}))",
                                         R"(DC_LEVELS({"":{"seqno":18,"levelId":"关卡18","failPoint":""}}))"));
    EXPECT_EQ(countLogLines(R"({"fail":{"seqno":36)"), 1);
}

TEST_F(HostedGame, AVisitReportsLaunchStageBombAndExitInOrder)
{
    ASSERT_TRUE(waitFor("UIHome"));
    EXPECT_THAT(takeCalls(), ElementsAre("VibrateDisable()", "Login()", "SetCoin(3000)", "SetEventBegin(PLAY_TIME)",
                                         "SetEvent(WANG_CHENG_DU|2/100)"));

    // Otherwise a guide waits at home, and holds back the exit dialog.
    BKSetIntegerForKey("guide_first_time_go_home", 1);
    enterStage(0);
    skipIntro();
    EXPECT_THAT(takeCalls(),
                ElementsAre("SetEvent(SCENE_SELECT|ShanghaiScene)", "SetEvent(IN_SCENE_PLAYER|IN_SCENE_PLAYER)",
                            R"(DC_LEVELS({"begin":{"seqno":0,"levelId":"关卡0","failPoint":""}}))"));

    wait(2);
    tapPicture("btn_dz.png");
    // The bomb is still under way here, so its use is reported when it is dropped and not when it
    // ends.
    EXPECT_FALSE(plane()->isBigSkillFinish());
    EXPECT_THAT(takeCalls(), ElementsAre("SetEvent(USED_BB_ON_SCENE|0)", itemRecord("use", "炸弹", 1, 500)));

    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_HOME);
    ASSERT_TRUE(waitFor("UIHome"));
    wait(2);
    back();
    wait(1);
    tapPicture("ui/close_");
    EXPECT_TRUE(runtime().hasEnded());
    EXPECT_THAT(takeCalls(), ElementsAre("SetEventEnd(PLAY_TIME)", "Logout()"));
}

} // namespace
