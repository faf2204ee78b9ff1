/*
 * Checks how files are found, read and replaced, how settings survive a restart, and how property
 * lists and UTF-8 text are taken apart. The storage tests work on real files in the fixture's
 * folder and change state that the engine shares, such as search paths and the decipher hook, so
 * they put it back at their end. The tests for property lists and text need neither files nor a
 * fixture.
 */
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "engine/core/Utf8.h"
#include "support/ResourceFolderTest.h"

namespace {

using namespace engine;

class Storage : public ResourceFolderTest {
protected:
    // Worked out when the fixture is built, so a test that sets another writable path later does
    // not change it.
    std::string settingsFile = Files::writablePath() + std::string(Settings::kFileName);
};

TEST_F(Storage, NamesAreLookedUpInEachSearchPathAndThenTheRoot)
{
    // Each file contains its own name, so the text read back tells which file was found.
    for (const std::string name : {"first/a", "second/a", "second/b", "b", "c"})
        writeFile(name, name);
    // The name a exists under both paths and the first wins; b is under the second and in the
    // root, and the path wins; c is left for the root.
    Files::setSearchPaths({"first", "second"});
    EXPECT_EQ(Files::read("a"), "first/a");
    EXPECT_EQ(Files::read("b"), "second/b");
    EXPECT_EQ(Files::read("c"), "c");
    EXPECT_EQ(Files::read("absent"), std::nullopt);
    expectErrorNaming("absent");
    Files::setSearchPaths({});
}

TEST_F(Storage, TheDecipherHookSeesTheNameAsRequested)
{
    writeFile("secret/a", "");
    Files::setSearchPaths({"secret"});
    // The hook replaces the bytes of an empty file with the name it was given, so the result shows
    // "a" and not "secret/a".
    Files::setDecipherHook([](std::string_view name, std::string& bytes) { bytes = name; });
    EXPECT_EQ(Files::read("a"), "a");
    Files::setDecipherHook({});
    Files::setSearchPaths({});
}

TEST_F(Storage, TheWritablePathIsMadeAndEndsInASlash)
{
    ASSERT_TRUE(Files::setWritablePath(pathOf("saves") + "/deep"));
    EXPECT_TRUE(Files::writablePath().ends_with("saves/deep/"));
    EXPECT_TRUE(std::filesystem::is_directory(Files::writablePath()));
    writeFile("plain", "");
    // A plain file stands where a folder would be needed, so the path cannot be made and the call
    // must say so.
    EXPECT_FALSE(Files::setWritablePath(pathOf("plain") + "/below"));
}

TEST_F(Storage, SettingsReachTheDiskOnlyAtAFlush)
{
    // A leading space, a character beyond ASCII, a quote, a line break and a bar: all must come
    // back unchanged from the file.
    const std::string awkward = " 名\"字\n|";
    Settings::setInteger("score", -5);
    Settings::setString("name", awkward);
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
    ASSERT_TRUE(Settings::flush());
    Settings::setInteger("score", 6);
    // The 6 was set after the flush and is lost here, so the -5 read next can only come from the
    // disk.
    Settings::unload();
    EXPECT_EQ(Settings::getInteger("score"), -5);
    EXPECT_EQ(Settings::getString("name"), awkward);
    // The stored value is text and not a number, so the caller's default is returned.
    EXPECT_EQ(Settings::getInteger("name", 9), 9);
}

TEST_F(Storage, DamagedSettingsAreSetAside)
{
    const std::string damaged = R"({"score": 1, "na)";
    ASSERT_TRUE(Files::replaceFile(settingsFile, damaged));
    // The score before the break is readable, but nothing is salvaged: the default 7 comes back,
    // not the 1.
    EXPECT_EQ(Settings::getInteger("score", 7), 7);
    EXPECT_EQ(countLogLines("damaged"), 1);
    EXPECT_EQ(Files::readFile(settingsFile + ".damaged"), damaged);
}

TEST(PropertyLists, ValuesAreFoundByKeyAndAbsentOnesAreEmpty)
{
    const auto list = PropertyList::parse("<plist><dict><key>a</key><dict><key>on</key><true/><key>box</key>"
                                          "<string>{{1,2},{3, 4.5}}</string></dict></dict></plist>");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["a"]["on"].text(), "1");
    EXPECT_EQ((*list)["a"]["box"].toRect(), Rect(1, 2, 3, 4.5));
    // Four numbers are a rectangle and not a point, and a mismatch yields nothing instead of the
    // first two.
    EXPECT_EQ((*list)["a"]["box"].toPoint(), std::nullopt);
    // Looking up an absent key gives an empty value that can itself be searched, so a chain needs
    // no check at each link.
    EXPECT_EQ((*list)["b"]["c"].toInt(3), 3);
    // In turn: no text, no content, a key without a value, and a value without a key in a list
    // that is never closed.
    for (const char* bad : {"", "<plist/>", "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/></dict>"})
        EXPECT_FALSE(PropertyList::parse(bad)) << bad;
}

TEST(Text, CharactersOfEveryLengthStayWholeAndStrayBytesStandAlone)
{
    // Two of the character's three bytes, so the text ends in the middle of a character and each
    // of the two has to come out as U+FFFD.
    const std::string cutShort = std::string("战").substr(0, 2);
    const std::string text = "aé战𝄞" + cutShort;
    std::u32string codes;
    for (const std::string_view character : Utf8::characters(text))
        codes += Utf8::codePoint(character);
    EXPECT_EQ(codes, U"aé战𝄞\uFFFD\uFFFD");
}

TEST(Text, OnlyTheShortestFormOfACodePointIsACharacter)
{
    // The first two rows hold characters at the edges of what is allowed: the last of two bytes,
    // the first and last of three around the surrogate gap, and the first and last of four. The
    // letter a is a literal of its own because it would otherwise be read as part of the hex
    // escape before it.
    const std::pair<std::string, std::u32string> cases[] = {
        {"\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80", U"\u07FF\u0800\uD7FF\uE000"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", U"\U00010000\U0010FFFF"},
        // Overlong forms, a surrogate, and what lies beyond U+10FFFF: each byte stands alone.
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80"
         "a",
         U"\uFFFD\uFFFD\uFFFD\uFFFDa"},
        {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string codes;
        for (const std::string_view character : Utf8::characters(text))
            codes += Utf8::codePoint(character);
        EXPECT_EQ(codes, expected) << testing::PrintToString(text);
    }
    // Checked while compiling, so both functions must stay usable in constant expressions. The
    // second text would be an overlong form of the letter A, so its first byte counts alone.
    static_assert(Utf8::codePoint("\xE6\x88\x98") == U'战' && Utf8::lengthOfFirst("\xC1\x81") == 1);
}

} // namespace
