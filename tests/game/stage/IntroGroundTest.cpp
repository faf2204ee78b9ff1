/*
 * Watches the texts of a stage intro frame by frame and checks that the dark ground beneath each
 * is fully opaque whenever the text can be seen. A FadeWatch names a text by its tag and collects
 * counts, which watch() raises at each step. The counts add up over several calls, so a test can
 * stop between two of them, look at the ground and go on. The intro has to be entered first, as
 * watch() expects its texts to be in the tree.
 */
#include "game/stage/CloudGround.h"
#include "game/stage/StageLayout.h"
#include "support/GameTest.h"

namespace {

namespace Sight = playtest::Sight;

/// Follows a cloud text of the intro and the dark ground under it, frame by frame.
struct FadeWatch {
    int tag;
    // Counts frames with an opacity from 1 to 64. A text that jumped from hidden to full would
    // leave this at 0.
    int framesAtAQuarter = 0;
    int framesShown = 0;
    int framesShownOnAThinGround = 0;
};

CloudGround* groundUnder(const engine::Node& text)
{
    for (const auto& child : text.getChildren())
        if (auto* ground = dynamic_cast<CloudGround*>(child.get()))
            return ground;
    return nullptr;
}

class IntroGroundTest : public GameTest {
protected:
    /// Steps through `seconds` of the intro, watching each text's fades and its ground.
    void watch(std::vector<FadeWatch>& texts, double seconds)
    {
        constexpr std::uint8_t kQuarter = 64;
        const auto frames = static_cast<int>(seconds * playtest::kFramesPerSecond);
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (FadeWatch& text : texts) {
                const Sight::Nodes found = Sight::tagged(text.tag);
                // There must be exactly one node with the tag in each watched frame, so the
                // watched time has to end before the text is removed.
                ASSERT_EQ(found.size(), 1u) << text.tag;
                const CloudGround* ground = groundUnder(*found.front());
                ASSERT_NE(ground, nullptr) << text.tag;
                const std::uint8_t shown = found.front()->getOpacity();
                // An invisible text needs no ground, so the ground may itself fade in these frames
                // without being counted as thin.
                if (shown == 0)
                    continue;
                ++text.framesShown;
                text.framesAtAQuarter += shown <= kQuarter;
                // The comparison adds 1 or 0. A single visible frame over a ground that is not
                // fully opaque is enough to fail the tests.
                text.framesShownOnAThinGround += ground->getOpacity() < engine::kOpaque;
            }
        }
    }

    static int groundOpacity(int tag)
    {
        const Sight::Nodes found = Sight::tagged(tag);
        const CloudGround* ground = found.empty() ? nullptr : groundUnder(*found.front());
        // A text or ground that is gone counts as 0, so the checks accept both a faded ground and
        // a removed one.
        return ground ? ground->getOpacity() : 0;
    }

    void enterIntro(int sceneId)
    {
        enterStage(sceneId);
        // The title's node marks the start of the intro. Waiting for it keeps the watched seconds
        // independent of the time that entering the stage takes.
        require([] { return !Sight::tagged(StageTag::GateTitle).empty(); }, "start the intro");
    }
};

TEST_F(IntroGroundTest, TheStoryAndTheTitleOfTheFirstStageFadeOnlyOverTheirWholeDarkGround)
{
    enterIntro(0);
    std::vector<FadeWatch> texts{{StageTag::OpeningStory}, {StageTag::GateTitle}};
    watch(texts, 7.5);
    // Between the story and the title the cloud is clear again.
    EXPECT_EQ(groundOpacity(StageTag::OpeningStory), 0);
    EXPECT_EQ(groundOpacity(StageTag::GateTitle), 0);
    // Goes on from 7.5 to 13.95 seconds after the intro began, with the counts of the first part
    // kept.
    watch(texts, 6.45);
    for (const FadeWatch& text : texts) {
        SCOPED_TRACE(text.tag);
        EXPECT_GT(text.framesShown, 3 * playtest::kFramesPerSecond);
        // More than 20 dim frames show that the text really faded. Without them the zero below
        // could come from a text that was never seen half shown.
        EXPECT_GT(text.framesAtAQuarter, 20);
        EXPECT_EQ(text.framesShownOnAThinGround, 0);
    }
    // Gone before the dialogue begins.
    EXPECT_EQ(groundOpacity(StageTag::GateTitle), 0);
}

TEST_F(IntroGroundTest, ABossTitleFadesOnlyOverItsWholeDarkGround)
{
    enterIntro(18);
    std::vector<FadeWatch> title{{StageTag::GateTitle}};
    watch(title, 5.9);
    EXPECT_GT(title[0].framesShown, 3 * playtest::kFramesPerSecond);
    EXPECT_GT(title[0].framesAtAQuarter, 20);
    EXPECT_EQ(title[0].framesShownOnAThinGround, 0);
    EXPECT_EQ(groundOpacity(StageTag::GateTitle), 0);
}

} // namespace
