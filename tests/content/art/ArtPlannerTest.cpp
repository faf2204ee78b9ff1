/*
 * Writes small sources to a temporary folder, builds the whole package and looks into the result:
 * property lists, texels, a bitmap font and copied files. Some tests build more than once in the
 * same folder, to compare packages with and without the cache or to go through a row of faults.
 * The folder is removed after each test, so sources do not pass from one test to the next.
 */
#include "content/SourceTree.h"
#include "content/art/Sheet.h"
#include "content/raster/Png.h"

using namespace content;
using testing::HasSubstr;

namespace {

using Art = SourceTree;

std::string filledFrame(const std::string& name, const std::string& size, const std::string& color)
{
    // The rectangle is as large as the largest frame used here, so the colour reaches the frame's
    // edges whatever its size.
    return fmt::format(R"(<frame name="{}" size="{}"><rect width="2048" height="2048" fill="{}"/></frame>)", name, size,
                       color);
}

TEST_F(Art, SourcesShareASheetWhoseFramesDoNotBleed)
{
    writeArt("a.xml", R"(<sheet path="role/s.jpeg">)" + filledFrame("red.png", "30 20", "#f00")
                          + filledFrame("same.png", "30 20", "#f00") + "</sheet>");
    // The second file names the same sheet path, so its frame must join the two of the first file
    // instead of making a sheet of its own.
    writeArt("b.xml", R"(<sheet path="role/s.jpeg">)" + filledFrame("blue.png", "8 40", "#00f") + "</sheet>");
    const Package package = build();

    EXPECT_THAT(
        package.at("role/s.plist"),
        HasSubstr("<key>blue.png</key><dict><key>frame</key><string>{{1,2},{8,40}}</string><key>offset</key>"
                  "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{8,40}</string>"));
    EXPECT_THAT(package.at("role/s.plist"), HasSubstr("<key>textureFileName</key><string>s.jpeg</string>"));
    const Image texture = decodePng(package.at("role/s.jpeg"));
    EXPECT_EQ(texture(0, 0).a, 0);
    const std::vector<NamedFrame> frames = framesOf(package.at("role/s.plist"));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].rect.x, frames[1].rect.x);
    for (const auto& [name, frame] : frames) {
        // The crop takes one texel more on each side, 32 by 22 for a frame of 30 by 20. The
        // frame's colour must go on into that border, or filtering at the edge would mix in what
        // lies next to it.
        for (const Rgba& texel : texture.cropped(frame.x - 1, frame.y - 1, frame.width + 2, frame.height + 2))
            ASSERT_EQ(formatColor(texel), name == "blue.png" ? "#0000ff" : "#ff0000");
    }
}

TEST_F(Art, TheBitmapFontHasTheCharactersOfItsText)
{
    write("text/talk.xml", "<line>起飞</line>");
    writeArt("font.xml",
             R"(<bitmap-font path="font/talk.fnt" text="text/talk.xml" font-size="20" line-height="26" fill="#fff"/>)");
    const Package package = build();

    const std::string& font = package.at("font/talk.fnt");
    EXPECT_THAT(font, HasSubstr("lineHeight=26"));
    // The 97 characters are the 95 printable ones of ASCII and the two of the line.
    EXPECT_THAT(font, HasSubstr("file=\"talk.png\"\nchars count=97\n"));
    // 39134 is U+98DE, the second character of the line. It is as wide as the font size, 20.
    EXPECT_THAT(font, testing::ContainsRegex("char id=39134 [^\n]* xadvance=20 "));
    EXPECT_TRUE(std::ranges::any_of(decodePng(package.at("font/talk.png")), [](Rgba texel) { return texel.a == 1; }));
}

TEST_F(Art, APropertyListSpellsColoursAndPointsAsTheEngineReadsThem)
{
    // The colour ends with its alpha: #ff330000 is 255, 51, 0 and 0, and 51 / 255 gives the 0.200.
    writeArt("p.xml", R"(<plist path="p.plist" life="0.5" gravity="0 -9" endColor="#ff330000"/>)");
    EXPECT_THAT(build().at("p.plist"),
                HasSubstr("<key>life</key><real>0.5</real>\n<key>gravity</key><string>{0,-9}</string>\n"
                          "<key>endColor</key><string>1.000,0.200,0.000,0.000</string>"));
}

TEST_F(Art, ThePackageDoesNotDependOnThreadsOrTheCache)
{
    writeArt("a.xml", R"(<sheet path="s.png" size="32 32" origin="center"><for each="i" count="6"><frame name="{i}.png">
        <model roll="{i * 20}"><solid round="1" grain="0.2"><text text-anchor="middle" fill="#c84">飞</text></solid></model>
    </frame></for></sheet>)");
    const Package first = build(4);
    // The first build has filled the cache, so this one can read from it. The next one starts
    // without a cache and on a single thread, and must still give the same bytes.
    EXPECT_TRUE(build(4) == first);
    std::filesystem::remove_all(cache());
    EXPECT_TRUE(build(1) == first);
}

TEST_F(Art, FaultsStopTheBuildAndNameTheirPlace)
{
    const auto picture = [](const std::string& body) {
        return R"(<picture path="p.png" size="8 8">)" + body + "</picture>";
    };
    const auto sheet = [](const std::string& frames) { return R"(<sheet path="s.png">)" + frames + "</sheet>"; };
    const std::pair<std::string, std::string> cases[] = {
        {picture("<rivit/>"), "art/a.xml:2: <rivit> is neither a part"},
        {picture(R"(<solid bevle="2"/>)"), R"(art/a.xml:2: <solid> has no attribute "bevle")"},
        {picture(R"(<generate name="lava-lamp"/>)"), "art/a.xml:2: there is no generator"},
        {picture("<text>🛩</text>"), "art/a.xml:2: the font lacks"},
        {picture("") + picture(""), R"(art/a.xml: "p.png" is already made)"},
        {R"(<picture path="p.png" size="2049 8"/>)", "art/a.xml:2: a picture's sides"},
        {R"(<include file="gone.xml"/>)", "art/a.xml:2: "},
        {sheet(filledFrame("f", "4 4", "#000") + filledFrame("f", "4 4", "#fff")),
         R"(art/a.xml:2: the frame "f" is already drawn)"},
        {sheet(filledFrame("f", "2048 1", "#000")), "s.png: the frames do not fit"},
    };
    for (const auto& [body, message] : cases) {
        // Writes over the same file each time, so that one fault does not linger into the next
        // case.
        writeArt("a.xml", "\n" + body);
        EXPECT_THAT([&] { build(); }, FailsWith(message));
    }
}

TEST_F(Art, CopiedTextsAreCheckedFirst)
{
    // The comment and the spare commas are meant to be accepted. The layout lands at the root of
    // the package, whereas the config file keeps its folder.
    write("layouts/Home.json", "{ // a comment\n\"widgets\": [],\n}");
    write("config/gate.json", "[1]");
    const Package package = build();
    EXPECT_TRUE(package.contains("Home.json") && package.contains("config/gate.json")
                && package.contains("font/text.ttc"));

    write("config/gate.json", "[1,\n2\n3]");
    write("text/xml/talk.xml", "<a>\n🛩</a>");
    // The byte 0xff cannot occur in UTF-8.
    write("text/data.txt", "\xff");
    // The message must hold all three faults at once, so the build may not stop at the first.
    EXPECT_THAT([&] { build(); },
                AllOf(FailsWith("config/gate.json:3: "), FailsWith("text/xml/talk.xml:2: the font lacks"),
                      FailsWith("text/data.txt:1: the text is not UTF-8")));
}

} // namespace
