/*
 * Exercises the player's saved state through the shared BKUserData object: plane grades, items,
 * prices, progress and the texts built from them. The fixture puts config tables in place, loads
 * them into GameConfig and adds the item rows before a test body runs. Tests then change settings,
 * item counts or pass records and read the effect back through BKUserData. This state sits in
 * shared objects, so a test that must prove something was saved first drops the copies in memory
 * and lets the next access load them again.
 */
#include "game/data/user/BKUserData.h"

#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/data/user/ShopItems.h"
#include "game/screen/achievement/AchievementState.h"
#include "support/ResourceFolderTest.h"

#include <fmt/core.h>

using testing::ElementsAre;

namespace {

/// The game's own tables, and a progress store that lists every item.
class UserDataTest : public ResourceFolderTest {
protected:
    UserDataTest()
    {
        for (const char* name : {"player", "maingun", "power", "bossmode", "gate"})
            borrow(fmt::format("config/config_{}.json", name));
        // The table holds a heading row, a bare string and no row for number 2. The boss summary
        // test relies on this to show that odd entries are passed over and that a missing number
        // reads as 0.
        writeFile("config/boss_blood_tip.json", R"([["gate", "blood"], [0, 5000], [1, 8000], "damaged", [3, 10]])");
        // Loading has to follow the file setup above, because the tables are filled at this point.
        GameConfig::shareGameConfig()->LoadData();
        for (int item = 0; item < ItemId::kCount; ++item)
            QvtAddItem(item);
    }

    // Fetches the shared object anew on each call, so a test may destroy the instance and simply
    // go on with user().
    static BKUserData& user() { return *BKUserData::shareBKUserData(); }

    // The order is defence, attack, xuli, and the expected triples in the tests depend on it.
    static std::array<int, 3> gradesOf(const char* plane)
    {
        return {user().getPlanePropertyGrade(plane, "defense_grade"),
                user().getPlanePropertyGrade(plane, "attack_grade"), user().getPlanePropertyGrade(plane, "xuli_grade")};
    }

    // Replaces the stored JSON and loads it into the existing object, so grades from an earlier
    // load must give way to the new text or to defaults.
    static void loadGrades(const std::string& json)
    {
        engine::Settings::setString("BKUserData_json", json);
        user().loadData();
    }

    // Hands out a reference into the shared record, so an assignment such as gate(2).isPassGrade1
    // = 1 changes what BKUserData reads next.
    static CDataBossModePassInfo& gate(int number)
    {
        return *GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(number);
    }
};

TEST_F(UserDataTest, AFirstRunSavesTheDefaultGradesAndHasNothingWaiting)
{
    EXPECT_EQ(user().getCurrentUsePlaneName(), "p40");
    EXPECT_EQ(user().getCurrentUseWingPlane(), "");
    EXPECT_EQ(user().getCurrentUserPlaneFight(), 0);
    EXPECT_EQ(user().getScenePassCount(), 0);

    // Settings are unloaded first, so that the text compared below comes from storage and not from
    // values still held in memory.
    engine::Settings::unload();
    const std::string twos = R"(:{"defense_grade":2,"attack_grade":2,"xuli_grade":2})";
    // The comparison is by exact text, so the order of the keys counts as well. Of the planes only
    // p40 starts with grades of 1, the others start with 2.
    EXPECT_EQ(engine::Settings::getString("BKUserData_json"),
              R"({"zhuizong":1,"zhineng":1,"zhenlie":1,"xfu5")" + twos + R"(,"p63")" + twos + R"(,"bf109")" + twos
                  + R"(,"go229")" + twos + R"(,"hen")" + twos
                  + R"(,"p40":{"defense_grade":1,"attack_grade":1,"xuli_grade":1},"s07")" + twos + "}");

    EXPECT_FALSE(user().check_user_if_he_has_ranking_box_waitting_to_get(1));
    user().set_got_ranking_box(1);
    user().loadData();
    EXPECT_TRUE(user().check_user_if_he_has_ranking_box_waitting_to_get(1)) << "loading again is no first run";
    EXPECT_FALSE(user().check_user_if_he_has_ranking_box_waitting_to_get(3));
}

TEST_F(UserDataTest, StoredGradesAreClampedOrTakeTheirDefaults)
{
    // For p40, 99 is cut to 6 and -3 is raised to 1, while 4 is kept. The 7 stored for p63 is no
    // object, so its three grades take their default of 2. Among the wing planes 9 is cut to 3,
    // and the text "2" is not accepted as a number, which leaves 1.
    loadGrades(R"({"zhineng":9,"zhenlie":"2","p40":{"defense_grade":99,"attack_grade":-3,"xuli_grade":4},
                   "hen":{"attack_grade":5,"xuli_grade":2.5},"p63":7})");
    EXPECT_THAT(gradesOf("p40"), ElementsAre(6, 1, 4));
    EXPECT_THAT(gradesOf("hen"), ElementsAre(2, 5, 2));
    EXPECT_THAT(gradesOf("p63"), ElementsAre(2, 2, 2));
    EXPECT_EQ(user().get_grade_zhineng(), "3");
    EXPECT_EQ(user().get_grade_zhenlie(), "1");

    // Unreadable JSON gives the defaults again, not the grades of the load before. An unknown
    // plane has grades of 0, but an unknown property of a known plane reads as 1.
    loadGrades("{broken");
    EXPECT_THAT(gradesOf("p40"), ElementsAre(1, 1, 1));
    EXPECT_THAT(gradesOf("spitfire"), ElementsAre(0, 0, 0));
    EXPECT_EQ(user().getPlanePropertyGrade("p40", "speed"), 1);
}

TEST_F(UserDataTest, UpgradesAreSavedAndTheLastOneEarnsTheAchievement)
{
    loadGrades(R"({"p40":{"defense_grade":5,"attack_grade":6,"xuli_grade":5}})");
    const BKPlaneUpgradeInfo table = user().getInfoByName("p40");
    // Attack is already at its cap of 6, so only the defence and xuli steps from grade 5 remain,
    // priced at index 5. One coin less than the cheaper of them must not be enough, and the next
    // coin must be.
    QvtAddCoin(std::min(table.lifeCost[5], table.xuliCost[5]) - 1);
    EXPECT_FALSE(user().check_user_can_upgrade_plane_by_name("p40"));
    QvtAddCoin(1);
    EXPECT_TRUE(user().check_user_can_upgrade_plane_by_name("p40"));

    // No coins are added before these calls. The achievement stays at 0 after the first one
    // because defence is still at 5, and is earned when the third grade reaches 6.
    user().upgradePlaneProperty("p40", "xuli_grade");
    EXPECT_EQ(getAchievementState(E_ACHIEVEMENT_ALL_GRADES_AT_CAP), 0);
    user().upgradePlaneProperty("p40", "defense_grade");
    EXPECT_TRUE(user().check_user_if_he_has_achieve_box_waitting_to_get(E_ACHIEVEMENT_ALL_GRADES_AT_CAP));
    user().upgradeWingPlane("zhuizong");

    // Both the settings in memory and the user object are dropped, so the grades read next can
    // only come from what the upgrades stored.
    engine::Settings::unload();
    BKUserData::destroyInstance();
    EXPECT_THAT(gradesOf("p40"), ElementsAre(6, 6, 6));
    EXPECT_EQ(user().getWingPlaneGrade("zhuizong"), 2);
    // Money is no longer the obstacle here: with the three grades at 6 there is nothing left to
    // buy. A cost asked for beyond the table, at index 11, is 0.
    QvtAddCoin(1000000);
    EXPECT_FALSE(user().check_user_can_upgrade_plane_by_name("p40"));
    EXPECT_EQ(user().getInfoByName("s07").upgradeCost("attack_grade", 11), 0);
}

TEST_F(UserDataTest, TheFightingValueWeighsGunLifeAndWingPlane)
{
    GameConfig& config = *GameConfig::shareGameConfig();
    // Goes from the plane to its main gun type and then to that gun's hit value. The grade is an
    // index from zero, so a stored attack grade of 8 is looked up as 7.
    const auto hitOf = [&](int plane, int grade) {
        const int gun = config.getConfigPlayer()->getConfigPlayer(plane)->mainGunType;
        return config.getConfigMainGun()->getConfigMainGun(gun, grade)->hit;
    };
    loadGrades(R"({"s07":{"defense_grade":3,"attack_grade":8,"xuli_grade":1}})");
    user().setCurrentUsePlane("s07");
    // A bomb is not a plane, so this call must leave s07 selected.
    user().setCurrentUsePlane("bomb");
    EXPECT_EQ(user().getCurrentUsePlaneName(), "s07");
    EXPECT_EQ(KestrixGamer::shareKestrixGamer()->m_planeId, 7);

    // Defence grade 3 is read at life index 2, again one lower than stored. The gun's hit counts
    // 23 times and the life value twice.
    const int alone = 23 * hitOf(22, 7) + 2 * config.getConfigPlayer()->getConfigPlayerLife(22, 2)->lifeValue;
    EXPECT_EQ(user().getCurrentUserPlaneFight(), alone);
    user().setCurrentUseWingPlane("zhenlie");
    EXPECT_EQ(user().getCurrentUserPlaneFight(), alone + 6 * hitOf(11, 0));
    // The second wing plane replaces the first: its share is added to the plane's own value, not
    // on top of the share of zhenlie.
    user().setCurrentUseWingPlane("zhineng");
    EXPECT_EQ(user().getCurrentUserPlaneFight(), alone + 2 * hitOf(8, 0));
}

TEST_F(UserDataTest, MissingRecordsCountAsZeros)
{
    // The tables that the fixture loaded go away with this instance, so the lookups below find no
    // records. The boss tip still has its three line endings, one for each grade, with empty
    // descriptions.
    GameConfig::destroyInstance();
    user().setCurrentUsePlane("p40");
    user().setCurrentUseWingPlane("zhenlie");
    EXPECT_EQ(user().getCurrentUserPlaneFight(), 0);
    EXPECT_EQ(user().getMaxXuli(), 0);
    EXPECT_EQ(user().getItemPrice("s07"), 0);
    EXPECT_EQ(user().getBossTipByID(0), "\n \n\n \n\n \n");
}

TEST_F(UserDataTest, CompletionAddsUpStagesStarsBossesAndAchievements)
{
    EXPECT_EQ(user().get_wangchengdu(), 2);
    user().setScenePass(3);
    user().setScene3StarInof(0, 3);
    user().setScene3StarInof(1, 2);
    user().setScene3StarInof(17, 3);
    gate(4).isPassGrade2 = 1;
    // The values 101, 100 and 99 lie above, at and below 100, which puts both sides of that border
    // into the sum.
    setAchievementState(E_ACHIEVEMENT_PASS_STAGE_1, 101);
    setAchievementState(E_ACHIEVEMENT_PASS_STAGE_4, 100);
    setAchievementState(E_ACHIEVEMENT_FIRST_BLOOD, 99);
    // The terms add up to 12.5, and the result is given as 12.
    EXPECT_EQ(user().get_user_wanchengdu_str(), "12") << "4 + 1 + 1.5 + 2.2 + 0.6 + 3.2";
    EXPECT_EQ(engine::Settings::getInteger("history_wangchengdu"), 12);
}

TEST_F(UserDataTest, GrantsCountConsumables)
{
    for (const char* name : {"spit", "box", "shield", "bomb", "rebord_card", "unknown"})
        user().get_thing(name, 3);
    // A negative amount takes away: 3 cards become 2. The unknown name above changes none of the
    // five counts.
    user().add_user_reborn_card_num(-1);
    user().add_user_spit_num(4);
    EXPECT_THAT((std::array{user().get_user_spit_str(), user().get_user_box_str(), user().get_user_shield_str(),
                            user().get_user_bomb_str(), user().get_user_reborn_card_str()}),
                ElementsAre("7", "3", "3", "3", "2"));
}

TEST_F(UserDataTest, GrantsAnnouncePlanesAndWingPlanes)
{
    std::vector<int> shared;
    // The handler refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    engine::Notifications::observe(&scene(), Notification::kShowShareDialog, [&](int item) { shared.push_back(item); });
    for (const char* name : {"zhineng", "p63", "s07"})
        user().get_thing(name, 5);
    engine::Notifications::stopObserving(&scene());

    EXPECT_THAT(shared, ElementsAre(12, 1, 6));
    // A grant of 5 still yields a single wing plane or plane, unlike the consumables, which are
    // counted.
    EXPECT_EQ(QvtGetTotallItemsHave(8), 1);
    EXPECT_EQ(QvtGetTotallItemsHave(13), 1);
    EXPECT_EQ(user().getCurrentUseWingPlane(), "zhineng");
    EXPECT_EQ(getAchievementState(E_ACHIEVEMENT_ANY_WING_PLANE), kAchievementReached);
    EXPECT_EQ(getAchievementState(E_ACHIEVEMENT_SECOND_PLANE), kAchievementReached);

    user().get_thing("shield", 1);
    // The qualified name calls the base class's own loadData, not the one of BKUserData. The
    // shield granted just before must not show up as an acquired item.
    user().DataUIStore::loadData();
    for (const ShopItem& item : ShopItemKeyMap)
        EXPECT_EQ(user().isAcquireItem(item.name), item.name == "zhineng" || item.name == "p63" || item.name == "s07");
}

TEST_F(UserDataTest, TheS07IsOwnedByItsSettingAlone)
{
    // Marking item 18 as owned is not enough. The setting decides, and it has to reach 100: 99
    // still means not owned. At 100 the items 18, 19 and 20 count as bought together, while their
    // neighbours 17 and 21 do not.
    QvtSetHaveItem(18, 1);
    BKSetIntegerForKey("E_PLAYER_S_07", 99);
    EXPECT_FALSE(check_plane_buy(18));
    BKSetIntegerForKey("E_PLAYER_S_07", 100);
    for (int item = 17; item <= 21; ++item)
        EXPECT_EQ(Ambiguitycheck_plane_buy(item), item >= 18 && item <= 20) << item;
}

TEST_F(UserDataTest, LooksUpShopRowsAndPrices)
{
    // Item 17 is p40 and item 9 is zhuizong, so these prices come back under those names below.
    QvtSetItemPrice(17, 2000);
    QvtSetItemPrice(9, 5500);
    EXPECT_EQ(user().getQvtIDByListitemKey("listitem_zhenlie"), 11);
    EXPECT_EQ(user().getListitemKeyByQvtID(-1), "listitem_spit");
    EXPECT_EQ(user().getListitemKeyByName("box"), "listitem_baoxiang");
    EXPECT_EQ(user().getNameByListitemKey("listitem_nothing"), "");
    EXPECT_EQ(user().getItemPrice("zhuizong"), 5500);
    EXPECT_EQ(user().getItemPrice("box"), 10000);
    EXPECT_EQ(user().getPlanePriceByName("p40"), 2000);
    // Asked for as a plane, zhuizong gives 20000 and not the 5500 set for its item.
    EXPECT_EQ(user().getPlanePriceByName("zhuizong"), 20000);
    EXPECT_EQ(user().getPlaneSpitByName("p40"), 40);
    EXPECT_EQ(user().getPlaneSpitByName("bomb"), 2000);
}

TEST_F(UserDataTest, TipsJoinTheirColumnsAndSurviveShortRows)
{
    // Defence joins columns 1 and 2, attack 3 to 5 and xuli 6 and 7, with three spaces after each
    // text and "null" left out. Row 1 ends before the attack columns, row 2 is no list, and -1 and
    // 3 lie outside the table, so these give an empty text.
    writeFile("config/plane_upgrade_tip_1.json", R"([["", "a", "null", "c", "d", "e", "f", "g"], ["", "a", 2], 3])");
    EXPECT_EQ(user().getPlaneUpgradeTip("p40", "defense_grade", 0), "a   ");
    EXPECT_EQ(user().getPlaneUpgradeTip("p40", "attack_grade", 0), "c   d   e   ");
    EXPECT_EQ(user().getPlaneUpgradeTip("p40", "xuli_grade", 0), "f   g   ");
    for (const int grade : {-1, 1, 2, 3})
        EXPECT_EQ(user().getPlaneUpgradeTip("p40", "attack_grade", grade), "");

    EXPECT_EQ(user().getPlaneUpgradeTip("xfu5", "attack_grade", 0), "");
    expectErrorNaming("plane_upgrade_tip_5.json");
}

TEST_F(UserDataTest, TheBossSummaryFollowsThePassRecords)
{
    EXPECT_EQ(user().getBossSummayInfoByID(0).namePicture, "ui3/boss_name/BOSS01blue.png");
    EXPECT_EQ(user().getBossBloodMax(), 8000);
    for (const auto& [number, blood] : {std::pair{0, 5000}, {2, 0}, {3, 10}, {17, 0}})
        EXPECT_EQ(user().getBossSummayInfoByID(number).blood, blood);

    EXPECT_EQ(user().getBossStarNumByID(2), 0);
    gate(2).isPassGrade1 = 1;
    // Grades count from zero, so a pass of grade 1 alone already gives two stars.
    EXPECT_EQ(user().getBossStarNumByID(2), 2);
    const auto line = [](int passCount, int grade) {
        const CConfigBossMode& rewards = *GameConfig::shareGameConfig()->getConfigBossMode();
        return rewards.getConfigBossModeDescByGrade(2, passCount, grade)->desc + "\n \n";
    };
    // Only the middle line uses a pass count of 1, because only grade 1 was passed.
    EXPECT_EQ(user().getBossTipByID(2), line(0, 0) + line(1, 1) + line(0, 2));
}

TEST(TextEncoding, BuiltInTextsAreGb2312InTheProgram)
{
    // The literal is split before the "a" because a hex escape takes in every hex digit that
    // follows, and "\xA1a" would be read as one number.
    EXPECT_STREQ("啊a，"_gb2312, "\xB0\xA1"
                                 "a\xA3\xAC");
    EXPECT_EQ(IConvConvert_GBKToUTF8("技能“黑洞”90%"_gb2312), "技能“黑洞”90%");
    EXPECT_EQ(ShopItemKeyMap.back().shortDescription, "终极武器");
    EXPECT_EQ(IConvConvert_GBKToUTF8(""), "");
    // One invalid sequence empties the whole result; the readable "good" in front of it is not
    // kept.
    EXPECT_EQ(IConvConvert_GBKToUTF8("good\xFF\xFF"), "");
}

} // namespace
