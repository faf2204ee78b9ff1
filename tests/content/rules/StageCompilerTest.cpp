/*
 * Compiles short stages against a fixed roster and catalogue and checks what the game's rule file
 * then holds. The helper compile puts the given sends into a stage and returns the bytes;
 * compileTables decodes them, after which a test goes from a StrategyRule through its indices to
 * the track, animation or enemy it uses. Two tests read raw offsets instead, which catches a
 * layout error that encoding and decoding would share. The others cover paths, banking, timing,
 * mirroring and the faults that must stop a build.
 */
#include "content/core/Error.h"
#include "content/rules/BossGuns.h"
#include "content/rules/Fields.h"
#include "content/rules/RuleBytes.h"
#include "content/rules/StagePlanner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace content {

namespace {

constexpr const char* kRoster = R"(<roster>
  <enemy id="0" name="fighter" kind="air" class="0" size="80 80" outline="-30 8 30 9">
    <range name="level" frames="5 5"/> <range name="left" frames="5 0"/> <range name="right" frames="5 10"/>
    <range name="overrun" frames="0 11"/> <mount at="0 32"/> <mount at="20 4"/>
  </enemy>
  <enemy id="7" name="tank" kind="ground" class="1" size="60 100" outline="-20 0 20 0">
    <range name="level" frames="0 0" loop="0.4"/> <turret name="gun" frames="0 1" radius="16" holes="3 48"/>
    <mount at="5 2" turret="gun"/> <mount at="0 -30"/>
  </enemy>
  <enemy id="10" name="ship" kind="sea" class="2" size="100 400" outline="-20 0 20 0"/>
</roster>)";

// The barrage named all sets many attributes at once, so that one send can fill most fields of a
// record. The manoeuvre named circle refers to itself and serves only as a fault. Each slot of the
// formation is a sideways offset, followed by a further number that delays the plane in seconds.
constexpr const char* kCatalogue = R"(<rules>
  <unit name="fighter" toughness="0.1" score="100" coins="2"/>
  <unit name="tank" toughness="2" score="250" coins="3" tint="10 20 30"/>
  <unit name="ship" toughness="5" score="1" coins="1"/>
  <barrage name="pea" bullet="0" speed="200" aim="1"/>
  <barrage name="all" bullet="9" damage="1.5" speed="100" spin="360" split="1.2" launch="500 90" ramp="0.5" turn="150"
           angles="250 -1" fan="3 20" swing="40 70" delay="0.25" shots="4 0.1" bursts="2 0.6" rest="3"/>
  <manoeuvre name="circle" path="circle"/>
  <formation name="vic" slots="0 0; -80 0.5; 80 0.5"/>
</rules>)";

std::string compile(const std::string& sends, int number = 0)
{
    const std::string stage = fmt::format(R"(<rules><stage number="{}" need-power="0" firepower="500" damage="20"
        bullet-speed="2" fire-rate="2" coins="2"><section length="1"/><section length="9">
        {}</section></stage></rules>)",
                                          number, sends);
    Package files;
    compileStages(RuleSources({{"roster.xml", kRoster}, {"catalogue.xml", kCatalogue}, {"stage.xml", stage}}), files);
    // Asking for the file by stage number throws if the compiler wrote none.
    return files.at(fmt::format("rule/map/{}/rule.npc", number));
}

NpcRuleFile compileTables(const std::string& sends)
{
    // The bytes get a name because the span passed to decode only points at them.
    const std::string bytes = compile(sends);
    return NpcRuleFile::decode(std::as_bytes(std::span(bytes))).value();
}

TEST(StageCompiler, WritesEveryFieldAtItsOffset)
{
    // Ground units move with the street: during the hold of 4 s the tank falls 4 × 65 = 260
    // pixels, from 700 to 440. The drop names bomb, shield, heal and power one to four times, so
    // that a mix-up of the four counters would show.
    const std::string bytes = compile(R"(<send t="1.5" unit="tank" path="at 120 700, speed 35, hold 4" fire="all"
        after="0.7" fuse="3" burst="1" holds="1" drop="bomb shield shield heal heal heal power power power power"/>)");
    // The header has seven tables at 8 bytes each, 56 in all. One record each of six tables
    // follows, and table 5 adds nothing.
    ASSERT_EQ(bytes.size(), 56U + 572 + 24 + 800 + 24 + 60 + 268);
    for (const int table : {0, 1, 2, 3, 4, 5, 6})
        EXPECT_EQ(valueAt<std::int32_t>(bytes, 8 * table), table == 5 ? 0 : 1);

    // Times are in milliseconds: t="1.5" after the first section gives 2500, after="0.7" gives 700
    // and fuse="3" gives 3000. The barrage's rest of 3 s is halved by the fire rate to 1500.
    expectFields(bytes, {0, "StrategyRule"},
                 {{"id", 0, 2, 0},
                  {"enemyIndex", 4, 4, 0},
                  {"gateBoss", 8, 4, 0},
                  {"appearTime", 12, 4, 2500},
                  {"firstVolleyTime", 16, 4, 700},
                  {"selfKillTime", 20, 4, 3000},
                  {"deathRing", 24, 4, 0},
                  {"barrageIds[0]", 28, 2, 0},
                  {"barrageIds[1]", 30, 2, -1},
                  {"repeatInterval", 540, 4, 1500},
                  {"trackIndex", 544, 2, 0},
                  {"animationIndex", 546, 2, 0},
                  {"rotation", 548, 2, 180},
                  {"bombs", 552, 4, 1},
                  {"shields", 556, 4, 2},
                  {"heals", 560, 4, 3},
                  {"powerUps", 564, 4, 4},
                  {"link", 568, 2, 0},
                  {"hittable", 570, 2, 1}});
    // Shanghai's streets move at 65 px/s.
    expectFields(bytes, {1, "TrackRule"},
                 {{"type", 2, 2, 0},
                  {"startX", 4, 4, 120},
                  {"startY", 8, 4, 700},
                  {"endX", 12, 4, 120},
                  {"endY", 16, 4, 440},
                  {"duration", 20, 4, 3999}});
    // The power is 1.5 × 20 and the speed 100 × 2. The wait between bursts falls from 600 to 300
    // ms, while the first delay and the gap between shots stay as given. An angle of -1 is stored
    // as 359, since -1 would end the list. The ramp is a float read here as an integer: 0x3F000000
    // is the bit pattern of 0.5.
    expectFields(bytes, {2, "BarrageRule"},
                 {{"id", 0, 2, 0},
                  {"aim", 2, 2, 0},
                  {"fan", 4, 4, 0},
                  {"fanCount", 8, 4, 3},
                  {"fanStep", 12, 4, 20},
                  {"splitType", 16, 4, 0},
                  {"splitTime", 20, 4, 600},
                  {"swingAngle", 24, 4, 40},
                  {"swingSpeed", 28, 4, 70},
                  {"speedScaleStep", 32, 4, 0x3F000000},
                  {"reduceDistance", 36, 4, 90},
                  {"reduceStartSpeed", 40, 4, 500},
                  {"aimAngles[0]", 44, 2, 250},
                  {"aimAngles[1]", 46, 2, 359},
                  {"aimAngles[2]", 48, 2, -1},
                  {"turnSpeed", 764, 2, 150},
                  {"firstDelay", 768, 4, 250},
                  {"burstWait", 772, 4, 300},
                  {"bursts", 776, 4, 2},
                  {"shotsPerBurst", 780, 2, 4},
                  {"shotInterval", 782, 2, 100},
                  {"bulletPower", 784, 4, 30},
                  {"bulletSpeed", 788, 2, 200},
                  {"bulletSpin", 790, 2, 360},
                  {"bulletType", 792, 2, 9}});
    // The tank's level range is one frame repeated, and its loop of 0.4 s becomes a run time of
    // 400 ms.
    expectFields(bytes, {3, "AnimationRule"},
                 {{"firstFrame", 4, 2, 0}, {"lastFrame", 6, 2, 0}, {"runTime", 8, 4, 400}, {"loop", 12, 2, 1}});
    // The one muzzle hole is followed by -1 in the next x, which closes the list.
    expectFields(bytes, {4, "BatteryRule"},
                 {{"life", 8, 4, 1},
                  {"hitRadius", 20, 2, -1},
                  {"firstFrame", 28, 4, 0},
                  {"lastFrame", 32, 4, 1},
                  {"holes[0].x", 40, 2, 3},
                  {"holes[0].y", 42, 2, 48},
                  {"holes[1].x", 44, 2, -1}});
    // Life is toughness 2 × firepower 500, and coins are 3 × the stage's 2. The single barrage
    // arms the first mount, and the second, with neither barrage nor turret, is left out, so the
    // list closes after one entry. The tint's bytes 10, 20 and 30 read as a little-endian integer
    // give 0x1E140A.
    expectFields(bytes, {6, "EnemyRule"},
                 {{"enemyId", 2, 2, 7},
                  {"category", 4, 2, 3},
                  {"sizeClass", 6, 2, 1},
                  {"paceHolder", 8, 2, 1},
                  {"life", 12, 4, 1000},
                  {"score", 16, 4, 250},
                  {"coins", 20, 4, 6},
                  {"outline[0].x", 24, 2, -20},
                  {"outline[1].x", 28, 2, 20},
                  {"outline[2].x", 32, 2, -1},
                  {"mounts[0].x", 144, 2, 5},
                  {"mounts[0].y", 146, 2, 2},
                  {"mounts[0].batteryIndex", 148, 2, 0},
                  {"mounts[1].x", 150, 2, -1},
                  {"tint, and the unused byte", 264, 4, 0x1E140A}});
}

TEST(StageCompiler, WritesABossGunAtItsOffsets)
{
    // The loop makes plain guns 0 to 5, so the detailed gun with id 6 is the seventh record.
    const RuleSources sources(
        {{"empty.xml", "<rules/>"}, {"guns.xml", R"(<rules><for each="id" count="6"><gun id="{id}"/></for>
        <gun id="6" life="900" holes="4 5; 6 7" outline="-8 9 8 9" sprite="3" start="1 2" shot="3 4" stop="5 6"
             destroyed="7 8"/></rules>)"}});
    const std::string bytes = ruleBytes(compileBossGuns(sources));
    // Four header entries of 8 bytes and seven guns of 104 account for the whole file, so the
    // other tables must be empty.
    ASSERT_EQ(bytes.size(), 32U + 7 * 104);
    EXPECT_EQ(valueAt<std::int32_t>(bytes, 8 + 4), 32) << "the guns follow the header";
    // Reading the last record also tests the record size, because an error of one byte in it would
    // shift this gun by six. The holes have a count of their own, while the outline is closed by
    // -1.
    expectFields(bytes, {1, "WeaponMgRule", 104},
                 {{"id", 0, 2, 6},
                  {"life", 14, 2, 900},
                  {"holeCount", 16, 2, 2},
                  {"holes[0].x", 18, 2, 4},
                  {"holes[1].y", 24, 2, 7},
                  {"outline[0].x", 34, 2, -8},
                  {"outline[1].y", 40, 2, 9},
                  {"outline[2].x", 42, 2, -1},
                  {"grade", 60, 2, 0},
                  {"spriteId", 84, 2, 3},
                  {"fireStart.first", 86, 2, 1},
                  {"fireStart.last", 88, 2, 2},
                  {"shot.first", 90, 2, 3},
                  {"shot.last", 92, 2, 4},
                  {"fireStop.first", 94, 2, 5},
                  {"fireStop.last", 96, 2, 6},
                  {"destroyed.first", 98, 2, 7},
                  {"destroyed.last", 100, 2, 8}},
                 6);
}

TEST(StageCompiler, LegsJoinBeginAndEndOutOfSightAndUseEveryLaw)
{
    // The path uses each kind of leg in turn, and flip="both" sends a second, mirrored group along
    // it.
    const NpcRuleFile file = compileTables(R"(<send unit="fighter" flip="both"
        path="top 200, go 100, swerve 90 -110, peel 90 -110, turn 40 200, brake 60, hold 1, drift -50 0 1, exit"/>)");
    std::set<int> laws;
    for (const int group : {0, 1}) {
        std::vector<TrackRule> legs;
        // The records of both groups share one table, so the legs of one plane are picked out by
        // group id, in table order, and that order is the order of flight.
        for (const StrategyRule& record : file.table<StrategyRule>()) {
            if (record.id == group)
                legs.push_back(*file.record<TrackRule>(record.trackIndex));
        }
        // The mirror line is x = 320, so a start at 200 becomes 640 - 200 = 440.
        EXPECT_EQ(legs.front().startX, group == 0 ? 200 : 440);
        EXPECT_GT(legs.front().startY, 1000);
        // A plane may leave below the screen or past either side, but it must end beyond the edge,
        // or it would vanish in view.
        EXPECT_TRUE(legs.back().endY < -40 || std::abs(legs.back().endX - 320) > 360);
        for (std::size_t i = 1; i < legs.size(); ++i) {
            // Each leg must begin exactly where the one before ended; any gap would show as a
            // jump.
            EXPECT_EQ(std::pair(legs[i].startX, legs[i].startY), std::pair(legs[i - 1].endX, legs[i - 1].endY));
            laws.insert(legs[i].type);
        }
    }
    // A set is sorted, so the laws can be compared in order. The first leg's law is not collected,
    // and the seven must therefore come from the later legs.
    EXPECT_THAT(laws, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST(StageCompiler, APlaneRollsIntoATurnHoldsTheBankAndRollsOut)
{
    // Two straight legs in a row are given on purpose: they must not produce a second level
    // record.
    const NpcRuleFile file = compileTables(R"(<send unit="fighter" path="top 200, go 50, go 50, turn 24 200, exit"/>)");
    std::vector<std::array<int, 3>> steps;
    for (const StrategyRule& record : file.table<StrategyRule>()) {
        const AnimationRule& animation = *file.record<AnimationRule>(record.animationIndex);
        steps.push_back({record.rotation, animation.firstFrame, animation.lastFrame});
    }
    // The turn of 24 degrees is split into 6, 12 and 6, so the heading goes from 180 to 174, 162
    // and 156. Meanwhile the plane rolls from level frame 5 to the banked frame 0, stays there,
    // and rolls back. The exit needs no record of its own.
    EXPECT_EQ(steps, (std::vector<std::array<int, 3>>{{180, 5, 5}, {174, 5, 0}, {162, 0, 0}, {156, 0, 5}}));
}

TEST(StageCompiler, SortsGroupsByTimeAndGivesTheDropToTheLastOfASend)
{
    // The two sends overlap in time, so numbering the groups in the order of writing would give a
    // different result from sorting them.
    const NpcRuleFile file = compileTables(R"(
        <send t="1" unit="fighter" path="top 100, exit" count="2" every="2" step="50" flip="alternate"/>
        <send t="1.25" unit="fighter" path="top 320, exit" formation="vic" drop="heal"/>)");
    std::vector<std::array<int, 4>> groups;
    for (const StrategyRule& record : file.table<StrategyRule>())
        groups.push_back(
            {record.id, record.appearTime, file.record<TrackRule>(record.trackIndex)->startX, record.heals});
    // The first send starts at 2000 and 4000 ms; its second plane is moved to 100 + 50 and then
    // flipped, 640 - 150 = 490. The formation starts at 2250, with its wings 0.5 s later at 320 -
    // 80 and 320 + 80. Only the last of these three carries the heal.
    EXPECT_EQ(groups,
              (std::vector<std::array<int, 4>>{
                  {0, 2000, 100, 0}, {1, 2250, 320, 0}, {2, 2750, 240, 0}, {3, 2750, 400, 1}, {4, 4000, 490, 0}}));
}

TEST(StageCompiler, ArmedGunsAreMountedFirstAndAFlipMirrorsThem)
{
    // The record is copied out, because the decoded file is a temporary that is gone after this
    // statement.
    const EnemyRule tank =
        compileTables(R"(<send unit="tank" path="top 120, exit" fire="- pea"/>)").table<EnemyRule>()[0];
    // The dash leaves the first mount without a barrage. The armed one at y = -30 moves ahead of
    // it, but the first stays in the list because its turret must still be drawn.
    EXPECT_THAT((std::array{tank.mounts[0].y, tank.mounts[1].y, tank.mounts[2].x}), ElementsAre(-30, 2, -1));

    const NpcRuleFile file = compileTables(R"(<send unit="fighter" path="top 120, exit" fire="- all" flip="yes"/>)");
    // The fighter's unarmed mount has no turret and is dropped. The other moves from x = 20 to
    // -20, and its barrage turns with it: 250 becomes 290 and the swing 40 becomes -40.
    EXPECT_EQ(ruleEntries(file.table<EnemyRule>()[0].mounts).size(), 1U);
    EXPECT_EQ(file.table<EnemyRule>()[0].mounts[0].x, -20);
    EXPECT_EQ(file.table<BarrageRule>()[0].aimAngles[0], 290);
    EXPECT_EQ(file.table<BarrageRule>()[0].swingAngle, -40);
}

TEST(StageCompiler, AFaultStopsTheBuildAndNamesItsPlace)
{
    // The second argument adds attributes to the send, so most cases can differ from a valid one
    // in a single place.
    const auto fighter = [](std::string_view path, std::string_view more = "") {
        return fmt::format(R"(<send unit="fighter" path="{}" {}/>)", path, more);
    };
    // A valid path on its own, so that a case using it fails for its other attributes or for its
    // stage.
    const std::string dive = "top 100, exit";
    // Some cases rest on sums. 250 fighters with 2 coins each, doubled by the stage, drop 1000,
    // one more than the limit. A send at t="9" comes as the last section ends, so all 10 s are
    // empty. On stage 2 one gate boss is required, and none and the two made by flip="both" are
    // both refused.
    const struct {
        std::string sends;
        int stage;
        const char* message;
    } cases[] = {
        {R"(<send unit="blimp" path="top 1, exit"/>)", 0, R"(rules/stage.xml:3: there is no unit "blimp")"},
        {fighter(dive, R"(fire="pod")"), 0, R"(rules/stage.xml:3: there is no barrage "pod")"},
        {fighter(dive, R"(fire="pea pea pea")"), 0, "3 barrages do not go with 2 mounts"},
        {fighter(dive, R"(colour="red")"), 0, "colour"},
        {fighter(dive, R"(toughness="9e9")"), 0, "does not fit its field"},
        {fighter(dive, R"(t="9")"), 0, "the sky is empty from 0.0 s to 10.0 s"},
        {fighter(dive, R"(count="250" every="0.01")"), 0, "the enemies drop 1000 coins, more than 999"},
        {fighter("top 100, wiggle"), 0, R"(rules/stage.xml:3: "wiggle" is neither)"},
        {fighter("top 100, circle"), 0, "a manoeuvre uses itself"},
        {fighter("top 100, turn 30"), 0, "the path ends too soon"},
        {fighter("go 100"), 0, "a path starts with"},
        {fighter("top 100, go 300"), 0, "the path ends in plain sight"},
        {fighter("top 100, pose overrun, exit"), 0, "rules/roster.xml:4: the sheet has only 11 frames"},
        {R"(<send unit="tank" path="top 100, head 90, speed 65, exit"/>)", 0, "would never cross the edge"},
        {R"(<send unit="ship" path="top 100, exit"/>)", 0, "does not load the pictures"},
        {"", 0, "it needs a last enemy"},
        {fighter(dive, R"(gate-boss="1")"), 0, "before its real boss"},
        {fighter(dive), 2, "exactly one gate boss"},
        {fighter(dive, R"(gate-boss="1" flip="both")"), 2, "exactly one gate boss"},
    };
    // Part of the message is enough for a match, so a case can leave out the file and line where
    // they are not its point.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { compile(fault.sends, fault.stage); },
                    testing::ThrowsMessage<Error>(HasSubstr(fault.message)));
}

} // namespace

} // namespace content
