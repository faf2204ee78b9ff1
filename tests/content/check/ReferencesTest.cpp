/*
 * Builds small packages in memory and checks that each reference from a layout, particle file,
 * plane configuration or enemy roster leads to something drawn. Most tests first run a check that
 * must pass silently, then change one detail and expect a failure that names the missing picture,
 * frame or size. Sheets come from sheetOf, which gives all frames the same blank picture, so only
 * names and sizes matter.
 */
#include "content/check/References.h"

#include "content/SourceTree.h"
#include "content/art/Sheet.h"
#include "content/raster/Png.h"

using namespace content;

namespace {

/// A sheet of frames 4 × 6.
Package sheetOf(const std::string& path, const std::vector<std::string>& names)
{
    return makeSheet(path, names, std::vector(names.size(), encodePng(Image(4, 6))));
}

TEST(References, ALayoutNamesFilesFramesOrPatterns)
{
    // The four accepted forms are the sheet's full path, its bare file name, a frame, and a
    // pattern in which {digit} stands for the 3 of a frame.
    const Package package = sheetOf("ui/sheet.png", {"bar/3.png"});
    checkLayoutPictures(R"(["ui/sheet.png", "sheet.png", "bar/3.png", "bar/{digit}.png"])", "a.json", package);
    EXPECT_THAT([&] { checkLayoutPictures("[\"bar/3.png\",\n\"shop/{item}.png\"]", "a.json", package); },
                FailsWith("a.json:2: the picture shop/{item}.png is not drawn"));
}

TEST(References, AParticleFileNeedsItsTexture)
{
    Package package{{"effect/particle/0.plist", propertyList("<key>texture</key><string>spark.png</string>")}};
    EXPECT_THAT([&] { checkParticleTextures(package); }, FailsWith("the texture spark.png is not drawn"));
    package["effect/particle/spark.png"];
    // The subscript above made an entry with no contents, so the check is met by the presence of
    // the name beside the particle file.
    checkParticleTextures(package);
}

TEST(References, PosesLieInsideTheirSheet)
{
    // The sheet has two m frames but just one d frame, so a range that fits the normal pose can
    // still be too long for the broken one.
    Package package = sheetOf("role/hero/9/9.jpeg", {"player_m_9_0.png", "player_m_9_1.png", "player_d_9_0.png"});
    // Each call replaces the configuration in the shared package, so one run leaves nothing behind
    // for the next. The poses given as -1;-1 ask for no frames.
    const auto checkBroken = [&](const char* range) {
        package["config/config_player.json"] =
            fmt::format(R"({{"playerAnimation":[{{"id":9,"normal":"0;1","left":"-1;-1",
            "right":"-1;-1","turn":"-1;-1","enter":"-1;-1","broken":"{}"}}]}})",
                        range);
        checkPlaneFrames(package);
    };
    checkBroken("0;0");
    EXPECT_THAT([&] { checkBroken("0;1"); }, FailsWith("has no frame player_d_9_1.png"));
}

TEST(References, EnemiesAreDrawnAsTheRosterSays)
{
    const Package package = sheetOf("role/enemy/7/enemy_7.jpeg", {"enemy_7_m0.png", "enemy_7_w0.png"});
    const auto check = [&](const std::string& enemy) { checkEnemyFrames("<roster>\n" + enemy + "</roster>", package); };
    // A range refers to the m frames and a turret to the w frames; frames="0 0" needs just number
    // 0 of each.
    check(R"(<enemy id="7" size="4 6" frames="1"><range frames="0 0"/><turret frames="0 0"/></enemy>)");

    // Each case departs from the valid enemy in one respect: an undrawn sheet, width and height
    // exchanged, a range that starts at a missing frame, and a turret that ends at one.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<enemy id="8" size="4 6" frames="1"/>)", "roster.xml:2: the sheet role/enemy/8/enemy_8.plist is not drawn"},
        {R"(<enemy id="7" size="6 4" frames="1"/>)", "drawn at 4 x 6"},
        {R"(<enemy id="7" size="4 6" frames="1"><range frames="1 0"/></enemy>)", "no frame enemy_7_m1.png"},
        {R"(<enemy id="7" size="4 6" frames="1"><turret frames="0 1"/></enemy>)", "no frame enemy_7_w1.png"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { check(fault.first); }, FailsWith(fault.second));
}

} // namespace
