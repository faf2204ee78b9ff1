/*
 * Checks that the rule readers find fields, records and tables where the file format puts them.
 * HandWrittenFile lays out a header and zeroed tables, put16 sets single fields by byte offset,
 * and the result is either written to disk for LoadRule or handed to decode in memory. The layout
 * tests store in each chosen field its own offset, so a field read from the wrong place shows a
 * wrong number. The others check lookups by id, position and grade, the scaling factors, damaged
 * files and the rule that guns and players are loaded once.
 */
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

    // The header has eight bytes for each table: its record count, then the offset at which its
    // records start. The tables follow in the same order without gaps. With seven tables the
    // header takes 56 bytes, so in npcFile the strategies start at 56 and the tracks at 56 + 5 *
    // 572 = 2916.
    HandWrittenFile(std::initializer_list<Table> tables)
        : bytes(8 * tables.size(), '\0')
    {
        for (const Table& table : tables) {
            // m_tables.size() is the index of the table in hand only until emplace_back, and
            // bytes.size() its start only until append, so the header words must be written first.
            putAt<std::int32_t>(8 * m_tables.size(), table.count);
            putAt(8 * m_tables.size() + 4, static_cast<std::int32_t>(bytes.size()));
            m_tables.emplace_back(bytes.size(), table.recordSize);
            bytes.append(static_cast<std::size_t>(table.count) * static_cast<std::size_t>(table.recordSize), '\0');
        }
    }

    template <typename Value>
    void putAt(std::size_t position, Value value)
    {
        std::memcpy(&bytes.at(position), &value, sizeof value);
    }

    // record counts from 0 and offset from the start of that record: in npcFile, table 0, record
    // 2, offset 0 is byte 56 + 2 * 572 = 1200.
    void put16(std::size_t table, int record, int offset, int value)
    {
        const auto [start, recordSize] = m_tables[table];
        putAt(start + static_cast<std::size_t>(record * recordSize + offset), static_cast<std::int16_t>(value));
    }

    std::string bytes;

private:
    std::vector<std::pair<std::size_t, int>> m_tables;
};

// The order is that of the tables in the file, since the values index HandWrittenFile's tables and
// the rows of expected offsets.
enum NpcTable { Strategies, Tracks, Barrages, Animations, Batteries, Bullets, Enemies };

HandWrittenFile npcFile()
{
    HandWrittenFile file{{5, 572}, {1, 24}, {1, 800}, {0, 24}, {0, 60}, {2, 20}, {1, 268}};
    int record = 0;
    for (const int id : {1, 3, 3, 7, 5})
        file.put16(Strategies, record++, 0, id);
    // Offset 772 is the barrage's burstWait. In the bullets below, 2 is the kind, 4 the power and
    // 8 the speed; in the enemies, 16 is the score and 20 the coins.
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

    // The result points into the loaded table and is no copy: the run for id 3 starts at index 1.
    EXPECT_EQ(rules.GetStrategyRuleById(3).data(), &rules.GetStrategyRule()[1]);
    EXPECT_EQ(rules.GetStrategyRuleById(3).size(), 2U);
    EXPECT_THAT(rules.GetStrategyRuleById(2), IsEmpty());
    EXPECT_THAT(rules.GetStrategyRuleById(5), IsEmpty()) << "it stands behind a greater id";
    EXPECT_EQ(rules.GetBarrageRuleById(0).size(), 1U);

    EXPECT_NE(rules.GetTrackRuleById(0), nullptr);
    // A track past the end gives null without an error, while the animation and enemy lookups log
    // one.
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
    // 1001 * 0.5 is 500.5, which is cut to 500. The factors after it go to bullet speed, coins,
    // score and bullet power, in that order.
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
    // Word 2n of the header is a table's count and word 2n + 1 its offset, so 12 and 13 belong to
    // the enemies, the last table.
    const auto withHeaderWord = [](std::size_t word, std::int32_t value) {
        HandWrittenFile file = npcFile();
        file.putAt(4 * word, value);
        return file.bytes;
    };
    const std::string sound = npcFile().bytes;
    RuleNpc rules;
    writeFile("rule.npc", sound);
    ASSERT_TRUE(rules.LoadRule("rule.npc"));

    // 55 bytes are one short of the header, and the next text lacks the last byte of the enemy
    // record. A count of 0x7FFFFFFF must be refused too, although its product with the record size
    // of 268 no longer fits in 32 bits.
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
    // Terms with a product reach into an array: start, entry size times index, then the field
    // within the entry. outline[3].y is 308 + 4 * 3 + 2, written as 308 + 14. The empty row keeps
    // the barrages' place, so rows and table indexes agree.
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

TEST_F(RuleReaderTest, StageAndGunRecordsLieWhereTheFormatSays)
{
    // Some indexes are the last of their arrays: barrageIds[255] is at 28 + 510 = 538 and the next
    // field at 540, so an array of the wrong length would move what follows. aimAngles[359] at 762
    // does the same before 764.
    const std::vector<std::vector<int>> offsets{
        {4, 8, 12, 16, 20, 24, 28 + 2 * 255, 540, 544, 546, 548, 552, 556, 560, 564, 568, 570},
        {2, 4, 8, 12, 16, 20},
        {2, 4, 8, 12, 16, 20, 24, 28, 36, 40, 44 + 2 * 359, 764, 768, 772, 776, 780, 782, 784, 788, 790, 792},
        {4, 6, 8, 12},
        {8, 12, 16, 20, 22, 28, 32, 40 + 4 * 4 + 2},
        {2, 4, 8, 10, 12},
        {2, 4, 6, 8, 12, 16, 20, 24 + 4 * 29 + 2, 144 + 6 * 19 + 4},
    };
    HandWrittenFile npc{{1, 572}, {1, 24}, {1, 800}, {1, 24}, {1, 60}, {1, 20}, {1, 268}};
    HandWrittenFile weapon{{0, 16}, {1, 104}, {0, 24}, {0, 52}};
    const std::vector<int> gunOffsets{14, 16, 18 + 4 * 3 + 2, 34 + 4 * 5 + 2, 58, 60, 76, 84, 86, 88, 90, 92, 94, 96,
                                      98, 100};
    // Each field holds its own offset.
    for (std::size_t table = 0; table < offsets.size(); ++table) {
        for (const int offset : offsets[table])
            npc.put16(table, 0, offset, offset);
    }
    for (const int offset : gunOffsets)
        weapon.put16(1, 0, offset, offset);

    // Decoding from memory leaves out the files, the shared instances and the scaling factors, so
    // the values are compared just as stored.
    const auto file = NpcRuleFile::decode(std::as_bytes(std::span(npc.bytes)));
    ASSERT_TRUE(file);
    using Values = std::vector<int>;
    const StrategyRule& s = file->table<StrategyRule>()[0];
    EXPECT_EQ((Values{s.enemyIndex, s.gateBoss, s.appearTime, s.firstVolleyTime, s.selfKillTime, s.deathRing,
                      s.barrageIds[255], s.repeatInterval, s.trackIndex, s.animationIndex, s.rotation, s.bombs,
                      s.shields, s.heals, s.powerUps, s.link, s.hittable}),
              offsets[Strategies]);
    const TrackRule& track = file->table<TrackRule>()[0];
    EXPECT_EQ((Values{track.type, track.startX, track.startY, track.endX, track.endY, track.duration}),
              offsets[Tracks]);
    const BarrageRule& b = file->table<BarrageRule>()[0];
    EXPECT_EQ(
        (Values{b.aim,         b.fan,        b.fanCount,       b.fanStep,          b.splitType,      b.splitTime,
                b.swingAngle,  b.swingSpeed, b.reduceDistance, b.reduceStartSpeed, b.aimAngles[359], b.turnSpeed,
                b.firstDelay,  b.burstWait,  b.bursts,         b.shotsPerBurst,    b.shotInterval,   b.bulletPower,
                b.bulletSpeed, b.bulletSpin, b.bulletType}),
        offsets[Barrages]);
    const AnimationRule& animation = file->table<AnimationRule>()[0];
    EXPECT_EQ((Values{animation.firstFrame, animation.lastFrame, animation.runTime, animation.loop}),
              offsets[Animations]);
    const BatteryRule& battery = file->table<BatteryRule>()[0];
    EXPECT_EQ((Values{battery.life, battery.spare[0], battery.spare[1], battery.hitRadius, battery.fireSound,
                      battery.firstFrame, battery.lastFrame, battery.holes[4].y}),
              offsets[Batteries]);
    const BulletRule& bullet = file->table<BulletRule>()[0];
    EXPECT_EQ((Values{bullet.kind, bullet.power, bullet.speed, bullet.spin, bullet.type}), offsets[Bullets]);
    const EnemyRule& e = file->table<EnemyRule>()[0];
    EXPECT_EQ((Values{e.enemyId, e.category, e.sizeClass, e.paceHolder, e.life, e.score, e.coins, e.outline[29].y,
                      e.mounts[19].batteryIndex}),
              offsets[Enemies]);

    const auto guns = WeaponRuleFile::decode(std::as_bytes(std::span(weapon.bytes)));
    ASSERT_TRUE(guns);
    const WeaponMgRule& g = guns->table<WeaponMgRule>()[0];
    EXPECT_EQ((Values{g.life, g.holeCount, g.holes[3].y, g.outline[5].y, g.fireSound, g.grade, g.spare, g.spriteId,
                      g.fireStart.first, g.fireStart.last, g.shot.first, g.shot.last, g.fireStop.first, g.fireStop.last,
                      g.destroyed.first, g.destroyed.last}),
              gunOffsets);
}

TEST_F(RuleReaderTest, GunsAreFoundByIdAndGradeAndLoadedOnce)
{
    HandWrittenFile file{{0, 16}, {3, 104}, {0, 24}, {0, 52}};
    file.put16(1, 0, 0, 1);
    file.put16(1, 1, 0, 1);
    file.put16(1, 1, 60, 2);
    // 18 + 4 * 4 = 34 is where a fifth hole would be, and also where the outline begins.
    file.put16(1, 1, 18 + 4 * 4, 77);
    file.put16(1, 2, 0, 3);
    writeFile(RuleWeapon::kPath, file.bytes);
    writeFile(RulePlayer::kPath, HandWrittenFile{{2, 52}}.bytes);
    RuleWeapon& weapons = *RuleWeapon::shareRuleWeapon();
    RulePlayer& players = *RulePlayer::shareRulePlayer();
    weapons.LoadRule(RuleWeapon::kPath);
    EXPECT_TRUE(players.LoadRule(RulePlayer::kPath));
    // Once the rules are loaded, a second call does not read its path; it logs one line, and for
    // the players still returns true.
    weapons.LoadRule("never read");
    EXPECT_TRUE(players.LoadRule("never read"));
    EXPECT_EQ(countLogLines("Rule Already Loaded"), 2);
    EXPECT_EQ(players.players().size(), 2U);
    EXPECT_EQ(players.weaponTables().guns.size(), 3U);

    EXPECT_EQ(weapons.getWeaponMgRule(1)->grade, 0);
    EXPECT_EQ(weapons.getWeaponMgRule(1, 2)->hole(4).x, 77) << "a fifth hole takes the outline's bytes";
    EXPECT_EQ(weapons.getWeaponMgRule(2), nullptr);
    // Id 2 has no record and gives null silently; id 3 gives null with an error, though the third
    // record carries that id.
    EXPECT_EQ(weapons.getWeaponMgRule(3), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("RuleWeapon::getWeaponMgRule the index is 3"));
}

} // namespace
