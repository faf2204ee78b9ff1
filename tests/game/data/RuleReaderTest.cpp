#include "game/data/rule/RuleBoss.h"
#include "game/data/rule/RuleNpc.h"
#include "game/data/rule/RulePlayer.h"
#include "game/data/rule/RuleWeapon.h"
#include "support/ResourceFolderTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A rule file made byte by byte, so that the record types have no say in where a field lies.
class HandWrittenFile {
public:
    struct Table {
        int count;
        int recordSize;
    };

    HandWrittenFile(std::initializer_list<Table> tables)
        : bytes(8 * tables.size(), '\0')
    {
        for (const Table& table : tables) {
            putAt<std::int32_t>(8 * m_tables.size(), table.count);
            putAt(8 * m_tables.size() + 4, static_cast<std::int32_t>(bytes.size()));
            m_tables.emplace_back(bytes.size(), table.recordSize);
            bytes.append(static_cast<std::size_t>(table.count * table.recordSize), '\0');
        }
    }

    template <typename Value>
    void putAt(std::size_t position, Value value)
    {
        std::memcpy(&bytes.at(position), &value, sizeof value);
    }

    void put16(std::size_t table, int record, int offset, int value)
    {
        const auto [start, recordSize] = m_tables[table];
        putAt(start + static_cast<std::size_t>(record * recordSize + offset), static_cast<std::int16_t>(value));
    }

    std::string bytes;

private:
    std::vector<std::pair<std::size_t, int>> m_tables;
};

enum NpcTable { Strategies, Tracks, Barrages, Animations, Batteries, Bullets, Enemies };

HandWrittenFile npcFile()
{
    HandWrittenFile file{{5, 572}, {1, 24}, {1, 800}, {0, 24}, {0, 60}, {2, 20}, {1, 268}};
    int record = 0;
    for (const int id : {1, 3, 3, 7, 5})
        file.put16(Strategies, record++, 0, id);
    file.put16(Barrages, 0, 772, 1001);
    for (const int bullet : {0, 1}) {
        file.put16(Bullets, bullet, 2, 3 + bullet);
        file.put16(Bullets, bullet, 4, 10);
        file.put16(Bullets, bullet, 8, 100);
    }
    file.put16(Enemies, 0, 16, 10);
    file.put16(Enemies, 0, 20, 10);
    return file;
}

using RuleReaderTest = ResourceFolderTest;

TEST_F(RuleReaderTest, FindsRunsByIdAndRecordsByPosition)
{
    writeFile("rule.npc", npcFile().bytes);
    EXPECT_EQ(RuleNpc::shareRulesEngine(1), nullptr);
    RuleNpc& rules = *RuleNpc::shareRulesEngine(0);
    ASSERT_TRUE(rules.LoadRule("rule.npc"));
    EXPECT_TRUE(RuleNpc::getLoadFlag());

    EXPECT_EQ(rules.GetStrategyRuleById(3).data(), &rules.GetStrategyRule()[1]);
    EXPECT_EQ(rules.GetStrategyRuleById(3).size(), 2U);
    EXPECT_THAT(rules.GetStrategyRuleById(2), IsEmpty());
    EXPECT_THAT(rules.GetStrategyRuleById(5), IsEmpty()) << "it stands behind a greater id";
    EXPECT_EQ(rules.GetBarrageRuleById(0).size(), 1U);

    EXPECT_NE(rules.GetTrackRuleById(0), nullptr);
    EXPECT_EQ(rules.GetTrackRuleById(1), nullptr);
    EXPECT_EQ(rules.GetAnimationRuleById(0), nullptr);
    EXPECT_EQ(rules.GetEnemyRuleById(-1), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(" RuleNpc::GetAnimationRuleById the index is 0",
                                          " RuleNpc::GetEnemyRuleById the index is -1"));

    RuleNpc::destroyInstance();
    EXPECT_FALSE(RuleNpc::getLoadFlag());
}

TEST_F(RuleReaderTest, EachFactorScalesItsOwnField)
{
    writeFile("rule.npc", npcFile().bytes);
    RuleNpc rules;
    ASSERT_TRUE(rules.LoadRule("rule.npc", 0.5F, 2, 3, 4, 5));
    EXPECT_EQ(rules.GetBarrageRuleById(0)[0].burstWait, 500);
    EXPECT_EQ(rules.GetEnemyRuleById(0)->coins, 30);
    EXPECT_EQ(rules.GetEnemyRuleById(0)->score, 40);
    const auto& bullets = rules.tables().table<BulletRule>();
    EXPECT_EQ(bullets[0].speed, 200);
    EXPECT_EQ(bullets[0].power, 50);
    EXPECT_EQ(bullets[1].power, 10) << "kind 4 is exempt";
}

TEST_F(RuleReaderTest, AMalformedFileIsAReadErrorThatChangesNothing)
{
    const auto withHeaderWord = [](std::size_t word, std::int32_t value) {
        HandWrittenFile file = npcFile();
        file.putAt(4 * word, value);
        return file.bytes;
    };
    const std::string sound = npcFile().bytes;
    RuleNpc rules;
    writeFile("rule.npc", sound);
    ASSERT_TRUE(rules.LoadRule("rule.npc"));

    for (const std::string& bytes :
         {std::string(), sound.substr(0, 55), sound.substr(0, sound.size() - 1), withHeaderWord(12, -1),
          withHeaderWord(13, -1), withHeaderWord(12, 0x7FFFFFFF), withHeaderWord(13, 0x7FFFFFFF)}) {
        writeFile("rule.npc", bytes);
        EXPECT_FALSE(rules.LoadRule("rule.npc"));
        EXPECT_THAT(takeErrors(), ElementsAre("RuleNpc::LoadRule read file err!"));
        EXPECT_EQ(rules.GetStrategyRule().size(), 5U);
    }
    EXPECT_FALSE(rules.LoadRule("missing.npc"));
    EXPECT_FALSE(rules.LoadRule(nullptr));
    EXPECT_THAT(takeErrors(), Contains("RuleNpc::LoadRule the path is null!"));
}

TEST_F(RuleReaderTest, BossRecordsLieWhereTheFormatSays)
{
    enum { Body, Part, Motion, Barrage, Phase };
    HandWrittenFile file{{1, 326}, {1, 276}, {1, 4108}, {1, 800}, {1, 736}};
    const std::vector<std::vector<int>> offsets{
        {4, 8 + 4 * 11, 58 + 4 * 61, 304, 306, 308 + 14},
        {2, 8 + 4 * 40, 172 + 4 * 20, 254, 256, 274},
        {4, 8 + 16 * 255, 12 + 16 * 255, 16 + 16 * 255, 20 + 16 * 255, 4104},
        {},
        {2, 4, 8, 12 + 2 * 259, 532, 534 + 6 * 32, 538 + 6 * 32, 734},
    };
    // Each field holds its own offset.
    for (std::size_t table = 0; table < offsets.size(); ++table) {
        for (const int offset : offsets[table])
            file.put16(table, 0, offset, offset);
    }
    writeFile("rule.boss", file.bytes);
    const auto rules = RuleBoss::Create();
    rules->LoadRule("rule.boss");

    using Values = std::vector<int>;
    const RapidBodyRule& body = rules->getBossRapidBodyRuleEx()[0];
    EXPECT_EQ((Values{body.part_count, body.part_z[11].z, body.step_dy[61].dy, body.x, body.y, body.outline[3].y}),
              offsets[Body]);
    const RapidPartRule& part = rules->getBossRapidPartRuleEx()[0];
    EXPECT_EQ((Values{part.z_slot, part.step_dy[40].dy, part.print[20].flag, part.x, part.y, part.sprite_id}),
              offsets[Part]);
    const RapidMotionRule& motion = rules->getBossRapidMotionRuleEx()[0];
    const RapidMotionRule::Step& step = motion.steps[255];
    EXPECT_EQ((Values{motion.step_count, step.group, step.kind, step.part, step.frame, motion.fps}), offsets[Motion]);
    const BossRule& phase = rules->getBossRuleEx()[0];
    EXPECT_EQ((Values{phase.res_id, phase.life, phase.life_line, phase.barrage[259], phase.weapon_count,
                      phase.weapon[32].id, phase.weapon[32].y, phase.sprite_id}),
              offsets[Phase]);

    EXPECT_NE(rules->getBossBarrage(0), nullptr);
    EXPECT_EQ(rules->getBossBarrage(1), nullptr);
    EXPECT_THAT(takeErrors(), Contains("RuleBoss::getBossBarrage get boss barrage err! the index is 1"));
}

TEST_F(RuleReaderTest, GunsAreFoundByIdAndGradeAndLoadedOnce)
{
    HandWrittenFile file{{0, 16}, {3, 104}, {0, 24}, {0, 52}};
    file.put16(1, 0, 0, 1);
    file.put16(1, 1, 0, 1);
    file.put16(1, 1, 60, 2);
    file.put16(1, 1, 18 + 4 * 4, 77);
    file.put16(1, 2, 0, 3);
    writeFile(RuleWeapon::kPath, file.bytes);
    writeFile(RulePlayer::kPath, HandWrittenFile{{2, 52}}.bytes);
    RuleWeapon& weapons = *RuleWeapon::shareRuleWeapon();
    RulePlayer& players = *RulePlayer::shareRulePlayer();
    weapons.LoadRule(RuleWeapon::kPath);
    EXPECT_TRUE(players.LoadRule(RulePlayer::kPath));
    weapons.LoadRule("never read");
    EXPECT_TRUE(players.LoadRule("never read"));
    EXPECT_EQ(countLogLines("Rule Already Loaded"), 2);
    EXPECT_EQ(players.players().size(), 2U);
    EXPECT_EQ(players.weaponTables().guns.size(), 3U);

    EXPECT_EQ(weapons.getWeaponMgRule(1)->grade, 0);
    EXPECT_EQ(weapons.getWeaponMgRule(1, 2)->hole(4).x, 77) << "a fifth hole takes the outline's bytes";
    EXPECT_EQ(weapons.getWeaponMgRule(2), nullptr);
    EXPECT_EQ(weapons.getWeaponMgRule(3), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("RuleWeapon::getWeaponMgRule the index is 3"));
}

} // namespace
