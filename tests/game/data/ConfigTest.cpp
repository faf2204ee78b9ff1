/*
 * Checks how the configuration readers turn JSON files into records and what they do with bad or
 * missing data. Each test writes small files into its resource folder, or borrows existing ones,
 * then calls loadData and looks records up. A failed load returns false and logs lines, and
 * lookups may log too, so the tests take the errors at the point where they are expected. The
 * tests also fix where the tables differ: some are searched by grade, others by position, and
 * duplicates are settled by the first or the last record.
 */
#include "game/data/config/GameConfig.h"

#include "support/ResourceFolderTest.h"

#include <fmt/core.h>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The doubled braces are fmt's way to write a single one. The gun position has an empty piece
// between its numbers, which the reader has to skip to get (10, 20).
std::string plane(int id, std::string_view collision, std::string_view name = "p40")
{
    return fmt::format(R"({{"id":{},"resource":2,"name":"{}","price":3,"speed":4,"powerType":5,"mainGunType":6,
        "lifeType":7,"maxPowerGrade":8,"maxMainGunGrade":9,"maxLifeGrade":10,"collision":"{}",
        "gunPosition":"10;;20","animation":11}})",
                       id, name, collision);
}

class ConfigTest : public ResourceFolderTest {
protected:
    // Writes the file anew with the given planes and the same life and animation tables, then
    // loads it into the one reader of the fixture. The life table has the id 7, which is the
    // lifeType of the planes.
    bool loadPlanes(const std::string& planes)
    {
        writeFile("config/config_player.json", R"({"player":[)" + planes + R"(],
            "playerLife":[{"id":7,"content":[{"grade":4,"needCoin":40,"lifeValue":400},
                                             {"grade":0,"needCoin":0,"lifeValue":300}]}],
            "playerAnimation":[{"id":1,"resource":0,"normal":"3;5","enter":"0;15","left":"-1;x","right":"6;8",
                                "broken":"0;3","turn":"9;16"}]})");
        return m_players.loadData();
    }

    CConfigPlayer m_players;
};

TEST_F(ConfigTest, ReadsPlanesAndFindsTheirLifeByGrade)
{
    // Both planes have the id 1, and the later one wins. Its name of 300 letters is cut to 255.
    ASSERT_TRUE(loadPlanes(plane(1, "0", "replaced") + "," + plane(1, "0", std::string(300, 'n'))));
    const ConfigPlayer& p = *m_players.getConfigPlayer(1);
    EXPECT_EQ(p.name, std::string(255, 'n'));
    EXPECT_THAT((std::array{p.resource, p.price, static_cast<int>(p.speed), p.powerType, p.mainGunType, p.lifeType,
                            p.maxPowerGrade, p.maxMainGunGrade, p.maxLifeGrade, p.animation}),
                ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(p.gunPosition, Vec2(10, 20));
    EXPECT_EQ(m_players.getConfigPlayerAnimation(1)->turn.last, 16);
    // The text is "-1;x": the second piece is no number, and the table is accepted all the same.
    EXPECT_EQ(m_players.getConfigPlayerAnimation(1)->left.first, -1);
    // The lookup goes from plane 1 to its lifeType 7 and from there to the record of grade 4.
    EXPECT_EQ(m_players.getConfigPlayerLife(1, 4)->lifeValue, 400);

    EXPECT_EQ(m_players.getConfigPlayer(2), nullptr);
    EXPECT_EQ(m_players.getConfigPlayerLife(2, 4), nullptr);
    EXPECT_EQ(m_players.getConfigPlayerLife(1, 1), nullptr);
    // An unknown plane gives null without a message; a known plane without that grade logs one
    // line.
    EXPECT_THAT(takeErrors(), ElementsAre("CConfigPlayer::getConfigPlayerLife get data err, the id is 1, grade is 1"));
}

TEST_F(ConfigTest, AnOutlineCountsThePointsThatItKeeps)
{
    // Forty numbers make twenty points, although the text announces a single one.
    std::string twentyPoints = "1,";
    for (int i = 0; i < 40; ++i)
        twentyPoints += "5;";
    // The count comes from the pairs found and not from the number in front. The first text
    // announces 4 but holds three pairs and a spare 9; in the second, another comma ends the list
    // after one pair. Zero or less in front is kept as it is and leaves no points. Twenty points
    // are cut to 16.
    const std::pair<std::string, int> cases[] = {
        {"4,-20;30;20;30;0;-40;9", 3}, {"2,1;2,3;4", 1}, {"0,1;2", 0}, {"-1", -1}, {twentyPoints, 16}};
    for (const auto& [text, count] : cases) {
        ASSERT_TRUE(loadPlanes(plane(1, text))) << text;
        EXPECT_EQ(m_players.getConfigPlayer(1)->collisionCount, count) << text;
        // A count of -1 goes with an empty list, hence the lower bound of 0.
        EXPECT_EQ(std::ssize(m_players.getConfigPlayer(1)->collision), std::max(count, 0));
    }
}

TEST_F(ConfigTest, AMalformedElementHasItsWholeTableRefused)
{
    const auto changed = [](std::string_view from, std::string_view to) {
        std::string text = plane(2, "0");
        // The text to change has to occur in the element, as replace throws when find returns
        // npos.
        return text.replace(text.find(from), from.size(), to);
    };
    // In turn: not an object, no fields, an outline announced without points, an empty outline, a
    // position with one number, a fraction where a whole number belongs, and a number in place of
    // a name.
    for (const std::string& element :
         {std::string("7"), std::string("{}"), plane(2, "4"), plane(2, ""), changed("10;;20", "10"),
          changed(R"("speed":4)", R"("speed":4.5)"), changed(R"("p40")", "40")}) {
        EXPECT_FALSE(loadPlanes(plane(1, "0") + "," + element)) << element;
        EXPECT_THAT(takeErrors(), ElementsAre("CConfigPlayer::loadData parse Player err!"));
        // The valid plane in front of the bad element is not kept either.
        EXPECT_EQ(m_players.getConfigPlayer(1), nullptr);
    }
}

TEST_F(ConfigTest, AnUnreadableFileSaysWhy)
{
    CConfigGate gates;
    EXPECT_FALSE(gates.loadData());
    EXPECT_THAT(takeErrors(), ElementsAre("CConfigGate::loadData json file is not find [config/config_gate.json]"));

    // A file without a usable table gives two lines, the first from the parser of the table and
    // the second from loadData.
    const std::vector<std::string> noTable{"CConfigGate::parseConfigGateInfo have no gateInfo table",
                                           "CConfigGate::loadData parse ConfigGateInfo err!"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"CConfigGate::loadData get data err!"}},
        {std::string("\0{}", 3), {"CConfigGate::loadData get data err!"}},
        {"{", {"CConfigGate::loadData parse data err!"}},
        {"[]", noTable},
        {R"({"gateInfo":null})", noTable},
    };
    for (const auto& [text, lines] : cases) {
        writeFile("config/config_gate.json", text);
        EXPECT_FALSE(gates.loadData());
        EXPECT_EQ(takeErrors(), lines);
    }
    // Not one load has succeeded, yet an unknown gate gives a record with the id asked for and no
    // needed power, where other tables give null.
    EXPECT_EQ(gates.getConfigGateInfoByID(40)->id, 40);
    EXPECT_EQ(gates.getConfigGateInfoByID(40)->needPower, 0);
}

TEST_F(ConfigTest, BossRewardsTakeTheFirstMatchAndGatesTheLastRecord)
{
    const auto reward = [](int passCount, int grade, std::string_view desc) {
        return fmt::format(R"({{"passCount":{},"grade":{},"useTime":60,"coin":1,"bomb":2,"relive":3,"debris":4,
            "shield":5,"desc":"{}"}})",
                           passCount, grade, desc);
    };
    // The three rewards differ in passCount or come twice: the first fails on passCount alone,
    // which shows that grade 2 is not enough for a match.
    writeFile("config/config_bossmode.json", R"({"bossModeDesc":[{"id":5,"bossName":"crab","content":[)"
                                                 + reward(0, 2, "new") + "," + reward(1, 2, "first") + ","
                                                 + reward(1, 2, "second") + "]}]}");
    writeFile("config/config_gate.json", R"({"gateInfo":[{"id":3,"needPower":10},{"id":3,"needPower":20}]})");
    CConfigBossMode rewards;
    CConfigGate gates;
    ASSERT_TRUE(rewards.loadData());
    ASSERT_TRUE(gates.loadData());

    const ConfigBossModeDesc& found = *rewards.getConfigBossModeDescByGrade(5, 1, 2);
    EXPECT_EQ(found.desc, "first");
    EXPECT_THAT((std::array{found.id, found.useTime, found.coin, found.bomb, found.relive, found.debris, found.shield}),
                ElementsAre(5, 60, 1, 2, 3, 4, 5));
    EXPECT_EQ(rewards.getConfigBossModeDescByGrade(5, 0, 0), nullptr);
    EXPECT_EQ(rewards.getConfigBossModeDescByGrade(6, 1, 2), nullptr);
    // Two records share the id 3 and the later one, with 20, has replaced the earlier.
    EXPECT_EQ(gates.getConfigGateInfoByID(3)->needPower, 20);
    // The record made for an unknown gate is kept, so the second call returns the same one.
    EXPECT_EQ(gates.getConfigGateInfoByID(40), gates.getConfigGateInfoByID(40));
}

TEST_F(ConfigTest, AMissingTableStopsTheOnesAfterItOnly)
{
    // The powerRocket table is left out. The tables read before it stay usable, while powerLight
    // comes after it in the reading order and is not read, although the file has it.
    writeFile("config/config_power.json", R"({
        "power":[{"id":4,"name":"laser","resource":0,"content":[{"grade":9,"needCoin":1,"coolTime":2,"continueTime":3.5}]}],
        "powerLaser":[{"id":1,"grade":2,"content":[{"type":0,"hit":5,"position":"-40;25"}]},
                      {"id":1,"grade":3,"content":[{"type":0,"hit":6,"position":"0;0"}]}],
        "powerBlackHole":[{"id":1,"grade":1,"content":[]}],
        "powerMissile":[{"id":0,"grade":0,"acc":400,"shootFreq":1,"content":[{"hit":7,"position":"0;0"}]}],
        "powerLight":[{"id":0,"grade":0,"type":0,"adsorb":1,"bounce":50,"hit":0,"position":"0;0"}]})");
    CConfigPower powers;
    EXPECT_FALSE(powers.loadData());
    EXPECT_THAT(takeErrors(), ElementsAre("CConfigPower::parseConfigPowerRocket have no powerRocket table",
                                          "CConfigPower::loadData parse ConfigPowerRocket err!"));

    EXPECT_EQ(powers.getConfigPower(4, 0)->continueTime, 3.5F) << "found by position, not by its grade";
    // The two records with the id 1 give one list of two entries, in the order of the file.
    ASSERT_EQ(powers.getConfigPowerLaser(1).size(), 2U);
    EXPECT_EQ(powers.getConfigPowerLaser(1)[0].position, Vec2(-40, 25));
    EXPECT_THAT(powers.getConfigPowerBlackHole(1), IsEmpty());
    // The acceleration stands beside the content list in the file and is passed on to the entry
    // inside it.
    EXPECT_EQ(powers.getConfigPowerMissile(0)[0].acc, 400);

    EXPECT_EQ(powers.getConfigPower(4, -1), nullptr);
    EXPECT_EQ(powers.getConfigPowerLight(0), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("CConfigPower::getConfigPower get data err, the id is 4, grade is -1",
                                          "CConfigPower::getConfigPowerLight get data err,  grade is 0"));
}

TEST_F(ConfigTest, ReadsGunsAndSortsABulletGroupFromLeftToRight)
{
    // The collision and hole texts are equal on purpose: the leading 0 empties the collision
    // outline, but the hole list ignores it and keeps both points.
    writeFile("config/config_maingun.json", R"({
        "mainGun":[{"id":3,"content":[{"grade":2,"needCoin":0,"life":0,"hit":60,"rotateSpeed":0,"attackType":0,
            "barrage":0,"sound":0,"effect":0,"animation":0,"collision":"0,10;20;30;40","hole":"0,10;20;30;40"}]}],
        "mainGunBarrage":[{"id":9,"fireCount":1,"firefreq":120.5,"fireSpeed":900,"barrageGap":0,"swing":2,
            "bulletGroups":"5,6,7,8,9"}],
        "mainGunBulletGroups":[{"id":5,"angle":0,"boomEffect":0,"content":[
            {"track":0,"resource":1,"collision":0,"position":"30;0"},
            {"track":0,"resource":2,"collision":0,"position":"-30;0"},
            {"track":0,"resource":3,"collision":0,"position":"0;0"},
            {"track":0,"resource":4,"collision":0,"position":"30;0"}]}],
        "mainGunAnimation":[]})");
    CConfigMainGun guns;
    ASSERT_TRUE(guns.loadData());

    EXPECT_THAT(guns.getConfigMainGun(3, 2)->hole, ElementsAre(Vec2(10, 20), Vec2(30, 40)));
    EXPECT_THAT(guns.getConfigMainGun(3, 2)->collision, IsEmpty());
    // Found by its position 0 in the table, although its id is 9.
    const ConfigMainGunBarrage& barrage = *guns.getConfigMainGunBarrage(0);
    EXPECT_EQ(barrage.firefreq, 120.5F);
    EXPECT_TRUE(barrage.swing);
    // Five groups are listed and the first four are kept.
    EXPECT_THAT(barrage.bulletGroups, ElementsAre(5, 6, 7, 8));
    std::vector<int> pictures;
    for (const ConfigMainGunBulletGroups& bullet : guns.getConfigMainGunBulletGroups(5))
        pictures.push_back(bullet.resource);
    // Sorted by x: -30, 0, 30, 30. Pictures 1 and 4 share the same x and stay in the order of the
    // file.
    EXPECT_THAT(pictures, ElementsAre(2, 3, 1, 4));

    EXPECT_EQ(guns.getConfigMainGun(3, 0), nullptr);
    EXPECT_EQ(guns.getConfigMainGunBarrage(-1), nullptr);
    EXPECT_EQ(takeErrors().size(), 2U);
}

TEST_F(ConfigTest, LoadDataRunsEveryReaderAndReportsAFailure)
{
    // The player file is held back, so that one reader fails while the other four have data.
    for (const char* name : {"maingun", "power", "bossmode", "gate"})
        borrow(fmt::format("config/config_{}.json", name));
    GameConfig config;
    EXPECT_FALSE(config.LoadData());
    expectErrorNaming("config_player.json");
    // The gate and boss records are there despite the failure, so one missing file does not stop
    // the other readers.
    EXPECT_GT(config.getConfigGate()->getConfigGateInfoByID(35)->needPower, 0);
    EXPECT_EQ(config.getConfigBossMode()->getConfigBossModeDescByGrade(17, 1, 2)->grade, 2);
    EXPECT_EQ(config.getConfigBossMode()->getConfigBossModeDescByGrade(18, 0, 0), nullptr);

    borrow("config/config_player.json");
    // The same object can be loaded again once the file exists.
    EXPECT_TRUE(config.LoadData());
}

} // namespace
