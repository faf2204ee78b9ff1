/*
 * Compiles a small boss from XML and checks the rule file it becomes. The helper compile wraps the
 * given phases in a complete form, and compiledForm decodes the result for tests that follow
 * record indices. The layout test reads raw bytes instead, so that a wrong offset shared by the
 * writer and the record types cannot go unnoticed. The remaining tests cover the walk, the table
 * of blood tips and the faults that must stop a build.
 */
#include "content/core/Error.h"
#include "content/rules/BossPlanner.h"
#include "content/rules/RuleBytes.h"
#include "game/data/rule/RuleFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace content {

namespace {

// The first phase fires from the pair of guns; the second starts below a quarter of the form's
// life, 0.25 × 8000 = 2000, and has no fire at all, so it must silence what the first began.
constexpr const char* kPhases = R"(
    <phase><fire from="claws" bullet="1" speed="100" damage="1.5" angles="250" swing="30 60" pause="3"/></phase>
    <phase below="0.25"/>)";

/// The boss-mode crab of stage 0, with one leg and a pair of guns.
Package compile(const std::string& phases, int stage = 0)
{
    // The stage's factors of damage 20, bullet-speed 2 and fire-rate 2 scale the figures of a
    // phase, so the expected values below depend on them.
    const std::string source = fmt::format(R"(<rules><gun name="port" id="2"/>
        <boss stage="{}" mode="boss" damage="20" bullet-speed="2" fire-rate="2"><form life="8000">
          <body folder="0" sprite="1" start="320 1100" outline="-50 0 50 0"/>
          <piece sprite="3" offset="-200 140" lands="1"/> <walk rate="30" pace="2" hold="3" frames="4"/>
          <mount name="claws" gun="port" offset="128 -196" pair="1"/> {}
        </form></boss></rules>)",
                                           stage, phases);
    Package files;
    compileBosses(RuleSources({{"boss.xml", source}}), files);
    return files;
}

BossRuleFile compiledForm()
{
    // The path is made of the mode and the stage number; at() throws if the compiler wrote the
    // form elsewhere.
    const std::string bytes = compile(kPhases).at("rule/boss_mode/boss/0/rule.boss");
    return BossRuleFile::decode(std::as_bytes(std::span(bytes))).value();
}

} // namespace

TEST(BossCompilerTest, WritesEveryFieldAtItsOffset)
{
    const std::string bytes = compile(kPhases).at("rule/boss_mode/boss/0/rule.boss");
    // Five tables at 8 bytes each make the 40-byte header. One body, one part and one motion
    // follow, then two barrages of 800 bytes and two phases of 736.
    ASSERT_EQ(bytes.size(), 40U + 326 + 276 + 4108 + 2 * 800 + 2 * 736);
    // Each header entry is a count followed by the offset of the table's first record. There are
    // two barrages for one fire element because the mount is a pair.
    for (const auto& [table, count] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}})
        EXPECT_EQ(valueAt<std::int32_t>(bytes, 8 * table), count) << "table " << table;

    // Lists of fixed room are closed by -1: the outline has two points, so the x of the third
    // holds the mark, and so does the slot after the single part.
    expectFields(bytes, {0, "RapidBodyRule"},
                 {{"part_count", 4, 2, 1},
                  {"part_z[0].z", 8, 2, -1},
                  {"x", 304, 2, 320},
                  {"y", 306, 2, 1100},
                  {"outline[0].x", 308, 2, -50},
                  {"outline[0].y", 310, 2, 0},
                  {"outline[1].x", 312, 2, 50},
                  {"outline[1].y", 314, 2, 0},
                  {"outline[2].x", 316, 2, -1}});
    expectFields(bytes, {1, "RapidPartRule"},
                 {{"z_slot", 2, 2, 0}, {"x", 254, 2, -200}, {"y", 256, 2, 140}, {"sprite_id", 274, 2, 3}});
    expectFields(bytes, {2, "RapidMotionRule"}, {{"fps", 4104, 2, 30}});
    // The record size is needed here because the second record is read too; for the tables above,
    // the first record starts at the table's own offset.
    const Table barrages{3, "BarrageRule", 800};
    // Damage 1.5 × 20 gives a power of 30 and speed 100 × 2 gives 200. A pause of 3 s at twice the
    // fire rate becomes 1500 ms.
    expectFields(bytes, barrages,
                 {{"fan", 4, 4, -1},
                  {"splitType", 16, 4, -1},
                  {"swingAngle", 24, 4, 30},
                  {"swingSpeed", 28, 4, 60},
                  {"reduceDistance", 36, 4, 0},
                  {"aimAngles[0]", 44, 2, 250},
                  {"aimAngles[1]", 46, 2, -1},
                  {"firstDelay", 768, 4, 800},
                  {"burstWait", 772, 4, 1500},
                  {"bursts", 776, 4, -1},
                  {"bulletPower", 784, 4, 30},
                  {"bulletSpeed", 788, 2, 200},
                  {"bulletType", 792, 2, 1}});
    // The second gun's barrage is mirrored about straight down: 250 becomes 540 - 250 = 290, and
    // the swing changes sign.
    expectFields(bytes, barrages, {{"swingAngle", 24, 4, -30}, {"aimAngles[0]", 44, 2, 290}}, 1);
    const Table phases{4, "BossRule", 736};
    // The phase points to both barrages by index, one for each gun of the pair. Both guns carry id
    // 2 from the gun named port, and the second stands at the negated x.
    expectFields(bytes, phases,
                 {{"res_id", 2, 2, 0},
                  {"life", 4, 4, 8000},
                  {"barrage[0]", 12, 2, 0},
                  {"barrage[1]", 14, 2, 1},
                  {"barrage[2]", 16, 2, -1},
                  {"weapon_count", 532, 2, 2},
                  {"weapon[0].id", 534, 2, 2},
                  {"weapon[0].x", 536, 2, 128},
                  {"weapon[0].y", 538, 2, -196},
                  {"weapon[1].id", 540, 2, 2},
                  {"weapon[1].x", 542, 2, -128},
                  {"weapon[1].y", 544, 2, -196},
                  {"sprite_id", 734, 2, 1}});
    // A phase's threshold is read at +8; it stands at +4 as well.
    expectFields(
        bytes, phases,
        {{"life", 4, 4, 2000}, {"life_line", 8, 4, 2000}, {"barrage[0]", 12, 2, -1}, {"barrage[1]", 14, 2, -1}}, 1);
}

TEST(BossCompilerTest, APairFiresMirrorImagesForEverUntilAPhaseSilencesIt)
{
    const BossRuleFile file = compiledForm();
    const auto& phases = file.table<BossRule>();
    // The fixed indices below rest on this count, so the test stops here if it is wrong.
    ASSERT_EQ(phases.size(), 2U);
    EXPECT_EQ(phases[0].weapon[1].x, -128);
    EXPECT_EQ(phases[1].life_line, 2000);
    // An empty slot in the later phase is what ends the fire, as the barrages themselves have no
    // last burst.
    EXPECT_EQ(phases[1].barrage[0], kRuleNone);

    // The slot holds an index into the barrage table, not an address, and so has to be looked up.
    const BarrageRule& left = *file.record<BarrageRule>(phases[0].barrage[1]);
    EXPECT_EQ(left.aimAngles[0], 290);
    EXPECT_EQ(left.swingAngle, -30);
    EXPECT_EQ(left.bursts, kRuleNone);
    EXPECT_EQ(left.burstWait, 1500);
    EXPECT_EQ(left.bulletPower, 30);
}

TEST(BossCompilerTest, AStrideTakesALegAsFarAsTheBody)
{
    const BossRuleFile file = compiledForm();
    const RapidMotionRule& motion = *file.record<RapidMotionRule>(0);
    int body = 0;
    int leg = 0;
    // The array of steps has a fixed size; only the first step_count entries belong to the walk.
    for (const auto& step : std::span(motion.steps).first(static_cast<std::size_t>(motion.step_count))) {
        // A step names a frame and either the body or a part, and the distance moved is kept in
        // that owner's own list. Adding up both gives the travel over one full stride.
        const auto frame = static_cast<std::size_t>(step.frame);
        if (step.kind == RapidMotionRule::Step::kBody)
            body += file.record<RapidBodyRule>(0)->step_dy.at(frame).dy;
        else
            leg += file.record<RapidPartRule>(step.part)->step_dy.at(frame).dy;
    }
    // The sum equals pace × hold × frames, 2 × 3 × 4. If the leg's total differed, it would drift
    // away from the body a little more with each stride.
    EXPECT_EQ(body, 24);
    EXPECT_EQ(leg, 24);
}

TEST(BossCompilerTest, TheBloodTipsFollowTheRulesAfterARowOfHeadings)
{
    // The form's life of 8000 appears in row 0, and row 1, for which nothing was compiled, holds
    // 0.
    EXPECT_THAT(bossBloodTips(compile(kPhases)), HasSubstr("\"blood\"],\n  [0, 8000],\n  [1, 0],"));
}

TEST(BossCompilerTest, AFaultStopsTheBuild)
{
    // Stages 2 and 7 expect other than the one form that compile writes. A lone phase without fire
    // is refused, although a later one may be silent. In the fourth case 0.6 is not below 0.3, and
    // that is reported before the missing barrages. The last case compiles well but lacks a
    // campaign boss.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[] { compile(kPhases, 2); }, "looks for 0 forms"},
        {[] { compile(kPhases, 7); }, "looks for 2 forms"},
        {[] { compile("<phase/>"); }, "the number of barrages"},
        {[] { compile(R"(<phase/><phase below="0.3"/><phase below="0.6"/>)"); }, "below the last"},
        {[] { compile(R"(<phase><fire from="tail" bullet="1" speed="9" aim="1" pause="1"/></phase>)"); }, "no mount"},
        {[] { compile(R"(<phase><fire from="claws" bullet="1" speed="9" pause="1"/></phase>)"); }, "without an aim"},
        {[] { checkBossesComplete(compile(kPhases)); }, "stage 0 has no boss in the campaign"},
    };
    for (const auto& [build, message] : faults)
        EXPECT_THAT(build, testing::ThrowsMessage<Error>(HasSubstr(message)));
}

} // namespace content
