/*
 * Plays numbered frames from a small sheet, written to disk for each sprite, and compares what is
 * on screen after each update with a string of frame numbers. The frames lie side by side, so the
 * left edge of the texture rectangle tells which one is shown. Delays, pauses and the end of a
 * pass can thus be read as positions in that string.
 */
#include "game/util/AnimationSprite.h"

#include "support/Printers.h"
#include "support/ResourceFolderTest.h"

#include <fmt/core.h>

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimationSpriteTest : public ResourceFolderTest {
protected:
    /// A sprite on a sheet of frames 4 px wide, side by side.
    AnimationSprite* spriteOf(int frames, std::string_view offset = "{0,0}", bool rotated = false)
    {
        std::string entries;
        for (int i = 0; i < frames; ++i) {
            // Doubled braces come out as single ones: frame 2 gets the rectangle {{8,0},{4,8}}.
            // The flag is printed as a word and becomes the tag <true/> or <false/>.
            entries += fmt::format("<key>{}.png</key><dict><key>frame</key><string>{{{{{},0}},{{4,8}}}}</string>"
                                   "<key>offset</key><string>{}</string><key>rotated</key><{}/></dict>",
                                   i, 4 * i, offset, rotated);
        }
        writeFile("sheet.plist", "<plist><dict><key>frames</key><dict>" + entries + "</dict></dict></plist>");
        writePicture("sheet.png", m_picture);
        AnimationSprite* sprite = add(AnimationSprite::Create());
        EXPECT_TRUE(sprite->SetAction(AnimationAction::Create("sheet.plist", "sheet.png")));
        return sprite;
    }

    /// The frame on screen after each of the next updates; "-" while hidden.
    std::string watch(const AnimationSprite& sprite, int updates)
    {
        std::string shown;
        for (int i = 0; i < updates; ++i) {
            step();
            // A left edge of 8 gives frame 2. Numbers from 10 up would take two characters, so the
            // watched frames stay below that.
            shown += sprite.isVisible() ? std::to_string(static_cast<int>(sprite.getTextureRect().x) / 4) : "-";
        }
        return shown;
    }

    // Has room for 64 frames of 4 px. A test that needs colours must paint it before spriteOf()
    // saves it.
    engine::Image m_picture{256, 8};
};

TEST_F(AnimationSpriteTest, EachModeEndsItsPassInItsOwnWay)
{
    // A start above the end plays backwards, and such a pass stops one frame short of the end:
    // Loop from 4 to 1 shows 4, 3, 2. BackToStart and a backward Once give up the last place of
    // the pass to their ending, so 4 to 1 shows 4, 3 and then 4 or nothing.
    const struct {
        PlayMode mode;
        int start;
        int end;
        const char* shown;
    } cases[] = {
        {PlayMode::Loop, 1, 3, "12312312"},        {PlayMode::Loop, 4, 1, "43243243"},
        {PlayMode::StayOnEnd, 1, 3, "12333333"},   {PlayMode::StayOnEnd, 4, 0, "43200000"},
        {PlayMode::BackToStart, 1, 4, "12311111"}, {PlayMode::BackToStart, 4, 1, "43444444"},
        {PlayMode::BackToStart, 5, 5, "55555555"}, {PlayMode::Once, 1, 3, "12333333"},
        {PlayMode::Once, 4, 1, "43------"},        {PlayMode::ThereAndBack, 1, 4, "12344322"},
    };
    for (const auto& [mode, start, end, shown] : cases) {
        AnimationSprite* sprite = spriteOf(8);
        sprite->SetInterval(start, end);
        sprite->Play(mode);
        EXPECT_EQ(watch(*sprite, 8), shown) << "mode " << static_cast<int>(mode) << " from " << start;
        EXPECT_EQ(sprite->isPlaying(), mode == PlayMode::Loop);
    }
}

TEST_F(AnimationSpriteTest, WaitsWholeTicksForEachFrameAndCanBePaused)
{
    AnimationSprite* sprite = spriteOf(8);
    sprite->SetIntervalEx(0, 7, 300);
    sprite->Play(PlayMode::StayOnEnd);
    // The wait comes before its frame: two hidden updates, then frame 0 on the third and frame 1
    // three updates later.
    EXPECT_EQ(watch(*sprite, 7), "--00011");
    sprite->Pause();
    EXPECT_EQ(watch(*sprite, 5), "11111");
    sprite->Resume();
    // Frame 1 had been shown for two of its three updates before the pause. It gets the third one
    // now, so a pause keeps the part of the wait already spent.
    EXPECT_EQ(watch(*sprite, 2), "12");

    sprite = spriteOf(3);
    sprite->SetIntervalEx(0, 2, std::array{16, 17, 64});
    sprite->Play(PlayMode::StayOnEnd);
    // Each entry is the wait before its own frame, in whole updates: 16 takes one, 17 takes two
    // and 64 takes four.
    EXPECT_EQ(watch(*sprite, 8), "00111122");
}

TEST_F(AnimationSpriteTest, StaysInsideTheSheetWhateverItIsAsked)
{
    AnimationSprite* sprite = spriteOf(3);
    // The sheet ends at frame 2, so the end of 60 is reported and cut to 2, and the loop runs over
    // 1 and 2.
    sprite->SetIntervalEx(1, 60, 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Fatal Problem , Check : 'sheet.plist'")));
    sprite->Play(PlayMode::Loop);
    EXPECT_EQ(watch(*sprite, 4), "1212");

    sprite->SetInterval(2, 0);
    // The second pass shows that a finished animation can be started again and ends on the same
    // frame.
    for (int pass = 0; pass < 2; ++pass) {
        sprite->Play(PlayMode::StayOnEnd);
        EXPECT_EQ(watch(*sprite, 3).back(), '0');
        EXPECT_FALSE(sprite->isPlaying());
    }

    EXPECT_EQ(spriteOf(55)->GetEndFrame(), AnimationAction::kMaxFrames - 1);
    expectErrorNaming("sheet.plist");
    EXPECT_FALSE(sprite->SetAction(AnimationAction::Create("absent.plist", "sheet.png")));
    expectErrorNaming("absent.plist");
}

TEST_F(AnimationSpriteTest, ReadsOnlyDigitsAndMovesByTheOffsetAtEveryShowing)
{
    Vec2 origin;
    Vec2 size;
    // The sign and the point are skipped, which turns -12.5 into 125, and the number missing at
    // the end reads as 0.
    AnimationAction::GetPosition(&origin, &size, "{{-12.5,7},{30,");
    EXPECT_EQ(origin, Vec2(125, 7));
    EXPECT_EQ(size, Vec2(30, 0));

    AnimationSprite* sprite = spriteOf(1, "{-4,6}");
    sprite->Play(PlayMode::StayOnEnd);
    step(3);
    // The offset is read without its sign, as 4 and 6, and each showing subtracts half of it:
    // three times (-2, -3).
    EXPECT_EQ(sprite->getPosition(), Vec2(-6, -9));
}

TEST_F(AnimationSpriteTest, TurnsARotatedFrameUpright)
{
    // Turned clockwise, the frame's top half lies on the right.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            m_picture.at(x, y) = x < 4 ? engine::Color4{0, 0, 255, 255} : engine::Color4{255, 0, 0, 255};
    }
    AnimationSprite* sprite = spriteOf(1, "{0,0}", true);
    sprite->setPosition(320, 480);
    // The upright frame of 4 by 8 becomes 40 by 80 around y 480, so rows 455 and 505 fall well
    // inside its two halves.
    sprite->setScale(10);
    sprite->Play(PlayMode::Loop);
    step();
    const engine::Image screen = screenshot();
    EXPECT_EQ(screen.at(320, 455).r, 255);
    EXPECT_EQ(screen.at(320, 505).b, 255);
}
