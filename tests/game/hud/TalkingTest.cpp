/*
 * Checks the dialogue that is typed out before a stage: how a text is broken into rows, how lines
 * are read from the XML table, and how a briefing ends. The first tests need no running stage and
 * work on TalkNode alone, and one of them goes through the game's real table stage by stage. The
 * last one puts a Talking node into a scene and counts how often its callback is called.
 */
#include "game/hud/Talking.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "game/data/SceneId.h"
#include "game/hud/StageFixture.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The count is in characters, not bytes: "aé飞😀" is four characters in ten bytes. A count beyond
// the end gives the whole text. In the long texts a mark after the ninth character stays on its
// row as a tenth; in the two short ones it starts the next row.
TEST(TalkNode, TextIsTypedInRowsOfNineWholeCharacters)
{
    const struct {
        const char* content;
        int count;
        const char* typed;
    } cases[] = {
        {"aé飞😀z", 4, "aé飞😀"},
        {"12345678901234567890", 99, "123456789\n012345678\n90"},
        {"123456789，abcdefghijk", 9, "123456789，\n"},
        {"123456789，abcdefghijk", 11, "123456789，\na"},
        {"123456789！abcdefghijk", 99, "123456789！\nabcdefghi\njk"},
        {"123456789。ab", 99, "123456789\n。ab"},
        {"123456789！", 99, "123456789\n！"},
        {"", 1, ""},
    };
    for (const auto& [content, count, typed] : cases)
        EXPECT_EQ(TalkNode(true, content).getContentByLength(count), typed);

    EXPECT_EQ(TalkNode(true, "aé飞😀").getContentLength(), 4);
    // 9000 characters fill 1000 rows of nine, and each row is followed by a newline, the last one
    // too, which makes 10,000 bytes.
    EXPECT_EQ(TalkNode(true, std::string(9000, 'x')).getContentByLength(9000).size(), 10'000);
}

using TalkTableTest = EngineTest;

TEST_F(TalkTableTest, EveryDialogueWithTheIdContributesItsLines)
{
    // The id decides, not the name of the element, so both <b> and <d> with id 2 count, in
    // document order. The other id and the element without one are passed over, and the empty <c/>
    // still gives a line.
    const std::vector<TalkNode> lines = TalkNode::parseDialogue(R"(<a>
        <b id="2"><c anchor="5" content="x &amp; y"/><!-- note --><c/></b>
        <b id="3"><c content="other"/></b><b><c content="none"/></b>
        <d id="2"><e anchor="0" content="z"/></d></a>)",
                                                                2);
    ASSERT_EQ(lines.size(), 3);
    // An anchor of 5 counts as true; a missing one and 0 count as false.
    EXPECT_TRUE(lines[0].getAnchor() && !lines[1].getAnchor() && !lines[2].getAnchor());
    EXPECT_EQ(lines[0].getContent() + lines[1].getContent() + lines[2].getContent(), "x & yz");

    // A table that is cut short gives no lines and logs one error.
    EXPECT_THAT(TalkNode::parseDialogue("<a><b id='1'>", 1), testing::IsEmpty());
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(TalkTableTest, EveryStageHasBothSpeakersAndLinesThatFitThePanel)
{
    const std::string table = Files::read("xml/talk_text.xml").value();
    for (int id = 1; id <= SceneId::kStageCount; ++id) {
        std::set<bool> speakers;
        for (const TalkNode& line : TalkNode::parseDialogue(table, id)) {
            speakers.insert(line.getAnchor());
            const std::string text = line.getContentByLength(line.getContentLength());
            // At most three breaks, so four rows. The last character is left out, because a full
            // last row ends in a newline that starts no further row.
            EXPECT_LE(std::count(text.begin(), text.end() - 1, '\n'), 3) << text;
            for (const std::string mark : {"。", "，", "！", "？"})
                EXPECT_THAT(text, testing::Not(testing::HasSubstr("\n" + mark)));
        }
        EXPECT_EQ(speakers.size(), 2) << "dialogue " << id;
    }
}

using TalkingTest = StageFixture;

TEST_F(TalkingTest, ABriefingWithoutLinesEndsOnTheNextFrame)
{
    enterStage(SceneId::kFirstBossMode);
    Talking* briefing = Talking::create();
    Director::shared().getRunningScene()->addChild(briefing);
    int ends = 0;
    // The callback is registered after the talk has begun and must still be called, since the end
    // comes only with a later frame.
    briefing->show_talk_1();
    briefing->registerCallBack([&] { ++ends; });
    EXPECT_TRUE(Talking::is_talking);

    // The second frame shows that the end is not reported twice.
    step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Talking::is_talking);
}

} // namespace
