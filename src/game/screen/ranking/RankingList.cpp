/*
 * Adds reward boxes and a one-time guide to the stage leaderboard. `init` has the base class build
 * the rows, then `addBoxes` puts a button on the first places, with a bobbing box where a prize
 * waits. A tap reaches `showDialogBox`, which marks the box collected and opens a dialog; its
 * button leads to `payReward`, which adds the coins and asks for this screen again. Box numbers
 * index `kPrizes`, the positions and the list alike, so their order must agree.
 */
#include "game/screen/ranking/RankingList.h"

#include "engine/action/Actions.h"
#include "engine/core/Settings.h"
#include "engine/ui/Menu.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/host/ZanvoSdk.h"
#include "game/widget/Scenery.h"
#include "game/widget/UIGuideWithButtonLayer.h"
#include "game/widget/UiYesDialogSP.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

using engine::Vec2;

namespace {

// What one place pays and shows. `reason` goes to the SDK with the coins, `notice` is the picture
// in the reward dialog, and `isWaiting` wants the setting under `earnedKey` to be 1.
struct Prize {
    int coins;
    const char* reason;
    const char* notice;
    const char* earnedKey;
    const char* button;
    const char* waitingBox;
    int waitingBoxZ;
    float bobTime;
};

constexpr std::array<Prize, BKUserData::kRankingBoxCount> kPrizes{{
    {3000, "1stRankedGivingCoin", "tp/ranking_no_1.png", "r1", "ranking/gold01bg.png", "ranking/gold01box.png", 0, 1},
    {2000, "2edRankedGivingCoin", "tp/ranking_no_2.png", "r2", "ranking/gold02bg.png", "ranking/gold02box.png", 1,
     0.8F},
    {500, "3rdRankedGivingCoin", "tp/ranking_no_3.png", "r3", "ranking/gold02bg.png", "ranking/gold02box.png", 1, 0.8F},
}};

constexpr Vec2 kFirstBox{566, 631};
constexpr Vec2 kSecondBox{566, 568};
constexpr int kFirstBoxTag = 1001;
constexpr Vec2 kFirstTip{255, 628};
constexpr Vec2 kTipPitch{0, -57};
constexpr Vec2 kGuideTipPosition{235, 628};
constexpr const char* kGuideShownKey = "tip_game_rinking";

/// Over the boxes and arrows, which would otherwise show through the dialog.
constexpr int kRewardDialogZ = 5;

constexpr float kFadeTime = 2;
constexpr float kTipRestTime = 2;
constexpr float kNicknameDelay = 0.1F;
constexpr int kSparkleFrames = 8;
constexpr float kSparkleFrameTime = 0.1F;
constexpr float kSparklePause = 1;

// A waiting box needs two signs, the earned setting at 1 and the user data's own flag; with one
// alone, just the plain button is drawn.
bool isWaiting(int box)
{
    return BKGetIntegerForKey(kPrizes[box].earnedKey) == 1
           && BKUserData::check_user_if_he_has_ranking_box_waitting_to_get(box);
}

// The opacity drops to 0 first, so that the node does not flash before its fade. Returning the
// node's own type lets calls be chained.
template <typename T>
T* fadingIn(T* node)
{
    node->setOpacity(0);
    node->runAction(engine::fadeIn(kFadeTime));
    return node;
}

} // namespace

bool RankingList::init()
{
    constexpr Style kStyle{
        .layout = "UIRinkingList_1.json",
        .listKey = GameRanking::kStageListKey,
        .playerRowKey = GameRanking::kStageRowKey,
        .scoreUnit = "",
        .markerDrop = 1,
        .arrowToOther = ArrowSide::Right,
        .otherBoard = ESceneControlID::EndlessRanking,
    };
    if (!initBoard(kStyle))
        return false;
    askForNameIfAnonymous(shownRows(), kNicknameDelay);
    if (list().empty())
        return true;

    addBoxes();
    // The guide is held back while the first box waits. Its key stays unset then, so it can still
    // appear on a later visit.
    if (!isWaiting(0) && BKGetIntegerForKey(kGuideShownKey) == 0) {
        BKSetIntegerForKey(kGuideShownKey, 1);
        engine::Settings::flush();
        showGuideLineLayer();
    }
    return true;
}

void RankingList::keyBackClicked()
{
    // The box counts as collected by now, and only the dialog's button pays it out.
    if (!m_rewardDialogOpen)
        RankingBoard::keyBackClicked();
}

// Below the second place the boxes follow the row pitch: box 1 lies at y 568 and box 2 at 568 -
// 55.6 = 512.4. Box 0 has a place of its own.
Vec2 RankingList::boxPosition(int box)
{
    return box == 0 ? kFirstBox : kSecondBox - Vec2(0, static_cast<float>(box - 1) * kRowPitch);
}

engine::MenuItem* RankingList::createBoxButton(int box, engine::MenuItem::Callback onPress)
{
    auto* button = engine::MenuItem::create(kPrizes[box].button, kPrizes[box].button, std::move(onPress));
    button->setPosition(boxPosition(box));
    button->setTag(kFirstBoxTag + box);
    return button;
}

void RankingList::addBoxes()
{
    engine::Menu* menu = engine::Menu::create();
    addChild(menu);
    addSparkle();
    // A list of two entries gets two buttons. The bound also keeps `list()[box]` in
    // `showDialogBox` within the list.
    const auto boxes = static_cast<int>(std::min(list().size(), kPrizes.size()));
    for (int box = 0; box < boxes; ++box) {
        menu->addChild(fadingIn(createBoxButton(box, [this, box] { showDialogBox(box); })));
        if (isWaiting(box))
            addWaitingBox(box);
    }
}

void RankingList::addWaitingBox(int box)
{
    const Prize& prize = kPrizes[box];
    addAt(*this, fadingIn(spriteOf(prize.waitingBox)), boxPosition(box), prize.waitingBoxZ)
        ->runAction(bobAt(boxPosition(box), prize.bobTime));

    engine::Sprite* tip = anchored(spriteOf("dp/guide_line/tip_ranking.png"), {});
    addAt(*this, tip, kFirstTip + kTipPitch * static_cast<float>(box))->setOpacity(0);
    // The tip lasts six seconds in all: 2 to fade in, 2 at rest and 2 to fade out.
    tip->runAction(
        engine::sequence(engine::fadeIn(kFadeTime), engine::delay(kTipRestTime), engine::fadeOut(kFadeTime)));
}

void RankingList::addSparkle()
{
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(kSparkleFrames);
    for (int frame = 0; frame < kSparkleFrames; ++frame)
        frames.push_back(engine::FrameCache::get(fmt::format("ranking/anim/{}.png", frame)));

    // One round takes 1.8 seconds: a pause of 1, then eight frames of 0.1. The sprite has no
    // picture until the first frame.
    addAt(*this, fadingIn(engine::Sprite::create()), kFirstBox)
        ->runAction(engine::repeatForever(engine::sequence(
            engine::delay(kSparklePause), engine::show(), engine::animate(frames, kSparkleFrameTime), engine::hide())));
}

void RankingList::showDialogBox(int box)
{
    if (BKUserData::check_user_if_he_has_ranking_box_waitting_to_get(box)) {
        addChild(UiYesDialogSP::create(spriteOf(kPrizes[box].notice), [this, box] { payReward(box); }), kRewardDialogZ);
        m_rewardDialogOpen = true;
        BKUserData::user_has_geted_ranking_box(box);
        ZanvoSdkOsSetEvent(fmt::format("GET_RANK_{}", box + 1).c_str(), list()[box].name.c_str());
    }
    engine::Settings::flush();
}

void RankingList::payReward(int box)
{
    const Prize& prize = kPrizes[box];
    // Reported before `QvtAddCoin`, so the total sent along does not yet hold the prize.
    ZanvoSdkOsGainCoin(prize.reason, prize.coins, QvtGetCoinTotall());
    QvtAddCoin(prize.coins);
    saveProgress();
    m_rewardDialogOpen = false;
    requestScreen(ESceneControlID::StageRanking);
}

void RankingList::showGuideLineLayer()
{
    UIGuideWithButtonLayer* veil = UIGuideWithButtonLayer::showOn(*this);
    veil->addClickableArea(0, 0, 0, 0);
    addAt(*veil, anchored(spriteOf("dp/guide_line/tip_ranking_2.png"), {}), kGuideTipPosition);

    engine::Menu* menu = engine::Menu::create();
    // These buttons lie at the positions of the real ones, so a tap on a box closes the guide
    // instead of opening a dialog.
    for (int box = 0; box < BKUserData::kRankingBoxCount; ++box)
        menu->addChild(createBoxButton(box, [this] { removeChildByTag(UIGuideWithButtonLayer::kTag); }));
    veil->addChild(menu);
    addSparkle();
}
