/*
 * Builds the achievement banner as one row: a background, the scaled icon, and a title between two
 * end pieces. The title pictures differ in width, so the row is laid out from left to right with a
 * running x instead of fixed positions.
 */
#include "game/screen/achievement/AchieveDialog.h"

#include "game/effect/SoundPlayer.h"
#include "game/widget/Scenery.h"

namespace {

constexpr float kRowY = 518;
constexpr float kCentreX = 320;
constexpr float kIconX = 130;
constexpr float kIconScale = 0.530864F;
constexpr float kTextX = 164;
constexpr float kTitleScale = 0.815668F;
constexpr float kGapAfterTitle = 10;

} // namespace

void AchieveDialog::reset(E_ACHIEVEMENT achievement)
{
    // The same banner can be filled again, so the pieces of the previous achievement go first.
    removeAllChildren();
    const AchievementInfo info = getAchievementInfo(achievement);
    addAt(*this, spriteOf("AchieveList/dialog/bg.png"), {kCentreX, kRowY}, -1);
    addAt(*this, spriteOf(info.icon), {kIconX, kRowY})->setScale(kIconScale);

    float x = kTextX;
    const auto append = [&](std::string_view picture, float scale) {
        engine::Sprite* piece = addAt(*this, anchored(spriteOf(picture), {0, 0.5F}), {x, kRowY});
        piece->setScale(scale);
        // The content size does not include the scale, so it is multiplied in. A title 200 wide
        // moves x on by about 163.
        x += piece->getContentSize().width * scale;
    };
    append("achieve_right.png", 1);
    append(info.titlePicture, kTitleScale);
    x += kGapAfterTitle;
    append("achieve_left.png", 1);
}

void AchieveDialog::playSound()
{
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Achievement);
}
