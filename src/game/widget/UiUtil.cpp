/*
 * Gathers helpers for sounds, swipes, the boss warning, plane names and digit grouping. The
 * warning is a small tree of nodes whose actions run by themselves: the background repeats its
 * flash and four arrows repeat their run, and each round begins with the same call-back. No clock
 * ties the two together, so their timings must add up to the same length for them to stay in step.
 */
#include "game/widget/UiUtil.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "game/data/ItemId.h"
#include "game/effect/SoundPlayer.h"
#include "game/widget/Scenery.h"

#include <array>

using namespace engine;

namespace {

constexpr float kSwipeDistance = 80;
// Both angles are measured from straight up, so 90 is a level swipe to the right.
constexpr float kSwipeLeastAngle = 60;
constexpr float kSwipeMostAngle = 120;

constexpr Vec2 kWarningPosition{320, 580};
constexpr int kWarningFlashes = 5;
// Each flash of the banner, and each run of the arrows towards it, takes one second.
constexpr float kFlashDarkSeconds = 0.6F;
constexpr float kFlashOnSeconds = 0.01F;
constexpr float kFlashFadeSeconds = 0.19F;
constexpr float kFlashGapSeconds = 0.2F;
// 0.5 + 0.2 + 0.3 fills kArrowRunSeconds, so an arrow has faded out just as its run ends.
constexpr float kArrowFadeInSeconds = 0.5F;
constexpr float kArrowHoldSeconds = 0.2F;
constexpr float kArrowFadeOutSeconds = 0.3F;
constexpr float kArrowRunSeconds = 1;
constexpr float kArrowStartDistance = 200;
constexpr float kArrowEndDistance = 80;
constexpr std::array<Vec2, 4> kArrowSides{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
constexpr const char* kWarningBackground = "dp/ui2/warn_bg.png";
constexpr const char* kWarningForeground = "dp/ui2/warn_fg.png";
constexpr const char* kWarningArrow = "dp/ui2/warn_sp.png";
constexpr std::array kWarningPictures{kWarningBackground, kWarningForeground, kWarningArrow};

struct PlaneName {
    int itemId;
    const char* name;
};

constexpr std::array<PlaneName, 7> kPlaneNames{{
    {ItemId::kXfu5, "XFU5"},
    {ItemId::kP63, "P63"},
    {ItemId::kBf109, "BF109"},
    {ItemId::kGo229, "GO229"},
    {ItemId::kHen, "HEN"},
    {ItemId::kP40, "P40"},
    {ItemId::kS07, "E_PLAYER_S_07"},
}};

bool isSwipeRight(Vec2 move)
{
    // With x as the first argument, atan2() measures from up instead of from the right: a move of
    // (100, 0) gives 90 and passes, (100, 100) gives 45 and fails.
    const float angleFromUp = toDegrees(std::atan2(move.x, move.y));
    return move.x > kSwipeDistance && angleFromUp > kSwipeLeastAngle && angleFromUp < kSwipeMostAngle;
}

} // namespace

void UiUtil::playSound(BK_SOUND_NO sound)
{
    Audio::setEffectsVolume(1);
    switch (sound) {
    case BK_SOUND_NO::Click:
        Audio::playEffect("sounds/ui/buttonclick.ogg");
        break;
    case BK_SOUND_NO::Fly:
        Audio::playEffect("sounds/ui/buttonfly.ogg");
        break;
    case BK_SOUND_NO::Coin:
        Audio::playEffect("sounds/ui/coin.ogg");
        break;
    }
}

bool UiUtil::isRightGestures(Vec2 current, Vec2 start)
{
    return isSwipeRight(current - start);
}

bool UiUtil::isLeftGestures(Vec2 current, Vec2 start)
{
    // Swapping the points mirrors the move, so one test serves both directions.
    return isSwipeRight(start - current);
}

Node* UiUtil::showBossWarningTip()
{
    Sprite* background = spriteOf(kWarningBackground);
    background->setPosition(kWarningPosition);
    Action* flash = sequence(callWithNode(actionBossWarningPreFrame), delay(kFlashDarkSeconds),
                             fadeTo(kFlashOnSeconds, kOpaque), fadeTo(kFlashFadeSeconds, 0), delay(kFlashGapSeconds));
    background->runAction(sequence(repeat(flash, kWarningFlashes), callWithNode(actionBossWarningTipEnd)));

    Sprite* foreground = addCentred(*background, spriteOf(kWarningForeground), 1);
    // The arrows are children of the foreground but are placed by the background's centre. Their z
    // of -1 puts them behind the foreground.
    for (const Vec2 side : kArrowSides)
        foreground->addChild(createWarningArrow(background->getContentSize().centre(), side), -1);
    return background;
}

std::span<const char* const> UiUtil::bossWarningPictures()
{
    return kWarningPictures;
}

Node* UiUtil::createWarningArrow(Vec2 centre, Vec2 side)
{
    // The side (-1, 1) gives a start 200 to the left of the centre and 200 above it, and an end 80
    // left and 80 above.
    const Vec2 start = centre + side * kArrowStartDistance;
    const Vec2 end = centre + side * kArrowEndDistance;

    Sprite* arrow = spriteOf(kWarningArrow);
    arrow->setFlipX(side.x > 0);
    arrow->setFlipY(side.y < 0);
    arrow->setPosition(start);
    Action* closeIn =
        spawn(sequence(fadeIn(kArrowFadeInSeconds), delay(kArrowHoldSeconds), fadeOut(kArrowFadeOutSeconds)),
              ease(Ease::BackInOut, moveTo(kArrowRunSeconds, end)));
    // moveTo() leaves the arrow at its end point, so place() must put it back before the next
    // round.
    arrow->runAction(repeat(sequence(callWithNode(actionBossWarningPreFrame), closeIn, place(start)), kWarningFlashes));
    return arrow;
}

void UiUtil::actionBossWarningPreFrame(Node* node)
{
    node->setOpacity(0);
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Alarm);
}

void UiUtil::actionBossWarningTipEnd(Node* node)
{
    node->setVisible(false);
}

const char* UiUtil::getPlaneNameByTag(int itemId)
{
    for (const PlaneName& plane : kPlaneNames) {
        if (plane.itemId == itemId)
            return plane.name;
    }
    return nullptr;
}

std::string addflag(int value)
{
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(value);
    // A minus sign would be counted as a digit: -123 would turn into -,123.
    if (value > 0) {
        // Works from the right, so that a comma does not shift the places still to come: 1234567
        // becomes 1234,567 and then 1,234,567.
        for (std::size_t end = text.size(); end > kGroup; end -= kGroup)
            text.insert(end - kGroup, 1, ',');
    }
    return text;
}
