/*
 * Runs the settlement as a timed chain. init banks the run and waits, init_bg_layer builds the
 * board above the screen and drops it in, and the coin counter's action, or a touch that cuts it
 * short, leads to onVantagesActionEnd. That awards the stars and goes to the fly-out, directly or
 * by way of the chest; the last step posts kGateRankEnd. m_countUpFinished keeps a touch from
 * starting the second half twice, and the run's coins stay in the game manager until the fly-out
 * because the counter reads them.
 */
#include "game/hud/UiAchieveP1.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "game/app/KestrixGamer.h"
#include "game/data/DesignSize.h"
#include "game/data/Notifications.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/SoundPlayer.h"
#include "game/hud/SettlementRecords.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/stage/GrivoGameMgr.h"
#include "game/widget/ChestDialog.h"
#include "game/widget/RunningTitleNode.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"
#include "game/widget/VantagesAction.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kNewRecordTag = 3990;
constexpr int kMarqueeTag = 555;
constexpr int kChestZ = 100000;
constexpr Vec2 kAboveScreen{0, kDesignHeight};
constexpr float kDropInSeconds = 1;
constexpr float kScoreCountSeconds = 1;
constexpr int kGateRankEndValue = 200;

// kBoardDelay counts from init, the two count delays from the building of the board, which takes
// kDropInSeconds to land. The coins therefore start 0.7 s after the landing.
constexpr float kBoardDelay = 2;
constexpr float kCoinCountDelay = 1.7F;
constexpr float kScoreCountDelay = 2.7F;
constexpr float kSecondsPerCoin = 0.02F;
constexpr float kRestAfterCount = 1;
constexpr float kChestDelay = 2;
constexpr float kStaySeconds = 3;
constexpr float kStayAfterChestSeconds = 1;

// With a pitch of 114 the first three slots lie at x 206, 320 and 434, evenly about the title's
// 320.
constexpr Vec2 kFirstStarSlot{206, 391};
constexpr float kStarPitch = 114;
constexpr std::uint8_t kStarBackdropOpacity = 200;
constexpr float kStarInterval = 0.3F;
constexpr Vec2 kStampHeight{0, 100};
constexpr float kStampScale = 3;
constexpr float kStampSeconds = 0.1F;
constexpr float kBurstSeconds = 0.5F;
constexpr float kBurstTurnDegrees = 36;
// Offsets from a star's slot, about 36 degrees apart, so kBurstTurnDegrees turns the ring by one
// place.
constexpr std::array<Vec2, 10> kBurstPoints{
    {{-5, -117}, {61, -98}, {106, -43}, {108, 31}, {65, 88}, {1, 107}, {-62, 90}, {-107, 33}, {-109, -32}, {-70, -93}}};

constexpr const char* kGoldDigits = "ui/NumGolder_24X41.jpeg";
constexpr const char* kWhiteDigits = "ui/NumWhite_24X41.jpeg";
/// The cell before '0', where the atlases have their comma.
constexpr char kCommaCell = '/';
constexpr int kDigitWidth = 26;
constexpr int kDigitHeight = 41;
constexpr float kNumberColumn = 446;
constexpr float kCoinRow = 633;
constexpr float kScoreRow = 518;
constexpr float kBestScoreRow = 463;

constexpr Vec2 kTitlePosition{320, 716};
constexpr int kMarqueeWidth = 100;

/// The chest board's header picture and the taps it waits for: three stars earn a second draw.
constexpr int kThreeStarHeader = 0;
constexpr int kThreeStarDraws = 2;
constexpr int kFewerStarHeader = 1;
constexpr int kFewerStarDraws = 1;

// Text such as "12,345" becomes "12/345", which the atlas draws with a comma.
std::string boardNumber(int value)
{
    std::string text = addflag(value);
    std::ranges::replace(text, ',', kCommaCell);
    return text;
}

class BoardCountUp : public VantagesAction {
public:
    using VantagesAction::VantagesAction;
    BoardCountUp* clone() const override { return make<BoardCountUp>(*this); }

protected:
    std::string format(int value) const override { return boardNumber(value); }
};

/// Stands in for a counter whose atlas is missing: the board must still run to its end, or the game would stop here.
class BlankNumber : public TextNode {
protected:
    void layOut() override {}
};

Vec2 starSlot(int index)
{
    return kFirstStarSlot + Vec2(kStarPitch * static_cast<float>(index), 0);
}

float starDelay(int index)
{
    return kStarInterval * static_cast<float>(index);
}

int runCoins()
{
    return GrivoGameMgr::shareGrivoGameMgr()->GetPlayerCoin();
}

} // namespace

bool UiAchieveP1::init()
{
    SettlementRecords::bankRun();
    do_fade_in_anim();
    return true;
}

void UiAchieveP1::do_fade_in_anim()
{
    if (KestrixGamer::shareKestrixGamer()->IsSoundOn())
        Audio::playMusic("sounds/victory.ogg", false);
    scheduleOnce(&UiAchieveP1::init_bg_layer, kBoardDelay);
}

void UiAchieveP1::init_bg_layer()
{
    addAt(*this, spriteOf("ui2/rankinglist/bg.png"), kScreenCentre);
    if (SettlementRecords::recordScore()) {
        // The flag starts hidden and above its rest. doStarAction finds it by its tag and stamps
        // it after the stars; without a record there is no such child.
        Sprite* flag = addAt(*this, spriteOf("uiranking/new_record_flag.png"), kScreenCentre + kStampHeight);
        flag->setTag(kNewRecordTag);
        flag->setVisible(false);
    }
    addAt(*this, spriteOf("uiranking/frame_sp.png"), kScreenCentre);
    addAt(*this, spriteOf("ui2/rankinglist/title.png"), kTitlePosition);
    RunningTitleNode* marquee = RunningTitleNode::create();
    marquee->addSP("achieve/label_title.png", kMarqueeWidth);
    addChild(marquee, 0, kMarqueeTag);

    InitNumViewAnddoVantagesAction();
    for (int index = 0; index < BKUserData::kMostStars; ++index)
        addAt(*this, spriteOf("achieve/sp_star_bg.png"), starSlot(index))->setOpacity(kStarBackdropOpacity);
}

TextNode* UiAchieveP1::addNumber(const char* atlas, float y)
{
    TextNode* label = AtlasLabel::create("0", atlas, kDigitWidth, kDigitHeight, kCommaCell);
    return addAt(*this, label ? label : make<BlankNumber>(), {kNumberColumn, y});
}

void UiAchieveP1::InitNumViewAnddoVantagesAction()
{
    m_coinLabel = addNumber(kGoldDigits, kCoinRow);
    m_scoreLabel = addNumber(kWhiteDigits, kScoreRow);
    addNumber(kWhiteDigits, kBestScoreRow)->setString(std::to_string(SettlementRecords::bestScore()));
    // touchBegan uses both counters, so touches are taken only once they exist.
    listenForTouches(kMenuTouchPriority, false);
    SettlementRecords::recordRunTotals();

    // Moving the layer carries its children along, so the board drops as one piece, including the
    // star backdrops that are added afterwards.
    setPosition(kAboveScreen);
    runAction(ease(Ease::BounceOut, moveTo(kDropInSeconds, {})));

    const int coins = runCoins();
    // This sequence, not the score's, goes on to the stars. With 100 coins it waits 1.7 s, counts
    // for 2 s, rests for 1 s and so ends after 4.7 s.
    m_coinLabel->runAction(sequence(delay(kCoinCountDelay),
                                    make<BoardCountUp>(static_cast<float>(coins) * kSecondsPerCoin, 0, coins),
                                    delay(kRestAfterCount), call([this] { onVantagesActionEnd(); })));
    m_scoreLabel->runAction(
        sequence(delay(kScoreCountDelay), make<BoardCountUp>(kScoreCountSeconds, 0, GameRanking::get_ranking_score())));
}

void UiAchieveP1::setNumCoin(int coins)
{
    m_coinLabel->setString(boardNumber(coins));
}

void UiAchieveP1::setNumCup(int score)
{
    m_scoreLabel->setString(boardNumber(score));
}

bool UiAchieveP1::touchBegan(const Touch& /*touch*/)
{
    // The first touch during the count passes; later ones, and those after a natural end, find the
    // flag set and are refused.
    if (std::exchange(m_countUpFinished, true))
        return false;
    // Stopping the coin label also drops its pending call, which leaves the timer below as the one
    // way to onVantagesActionEnd.
    m_coinLabel->stopAllActions();
    m_scoreLabel->stopAllActions();
    setNumCup(GameRanking::get_ranking_score());
    setNumCoin(runCoins());
    scheduleOnce(&UiAchieveP1::onVantagesActionEnd, kRestAfterCount);
    return true;
}

void UiAchieveP1::onVantagesActionEnd()
{
    m_countUpFinished = true;
    m_stars = SettlementRecords::starCount();
    // With a chest, its call-back starts the fly-out; otherwise it starts here. Doing both would
    // post the final notification twice.
    if (SettlementRecords::recordStars())
        scheduleOnce(&UiAchieveP1::showChestDialog, kChestDelay);
    else
        runFlyOutAnim(kStaySeconds);
    doStarAction(m_stars);
}

void UiAchieveP1::doStarAction(int stars)
{
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_12_THREE_STARS);
    for (int index = 0; index < stars; ++index) {
        stamp(*addAt(*this, spriteOf("achieve/sp_star.png"), starSlot(index) + kStampHeight), starDelay(index), index);
        burstSparkles(index);
    }
    // One interval stays free after the last star: three stars start at 0, 0.3 and 0.6 s, the flag
    // at 1.2 s.
    if (Node* flag = getChildByTag(kNewRecordTag))
        stamp(*flag, starDelay(stars + 1), stars);
}

void UiAchieveP1::stamp(Node& node, float wait, int sound)
{
    node.setScale(kStampScale);
    node.setVisible(false);
    node.runAction(sequence(delay(wait), show(), call([sound] { playStarSoundEffect(sound); }),
                            spawn(moveBy(kStampSeconds, -kStampHeight), scaleTo(kStampSeconds, 1))));
}

// The sparkles hang under one hidden node, which keeps them out of sight until the star's turn.
// They wait for the same time themselves, so their flight, their fading and the turn of the parent
// run together.
void UiAchieveP1::burstSparkles(int index)
{
    Node* burst = addAt(*this, Node::create(), starSlot(index));
    burst->setVisible(false);
    burst->runAction(sequence(delay(starDelay(index)), show(), rotateBy(kBurstSeconds, kBurstTurnDegrees)));
    for (const Vec2 point : kBurstPoints) {
        addAt(*burst, spriteOf("achieve/sp_star_min.png"), {})
            ->runAction(sequence(delay(starDelay(index)), spawn(fadeOut(kBurstSeconds), moveTo(kBurstSeconds, point))));
    }
}

void UiAchieveP1::playStarSoundEffect(int index)
{
    SoundPlayer::shareSoundPlayer()->Play(index == BKUserData::kMostStars - 1 ? SoundId::BrightStar : SoundId::Star);
}

void UiAchieveP1::showChestDialog()
{
    ChestDialog* chest = ChestDialog::create(ChestDialog::do_get_chest, [this] { chest_cb_continue(); });
    // Without a dialog the chain must still go on, or kGateRankEnd would not be posted.
    if (!chest) {
        chest_cb_continue();
        return;
    }
    addChild(chest, kChestZ);
    if (m_stars == BKUserData::kMostStars)
        chest->openBoardWithCount(kThreeStarHeader, kThreeStarDraws);
    else
        chest->openBoardWithCount(kFewerStarHeader, kFewerStarDraws);
}

void UiAchieveP1::chest_cb_continue()
{
    runFlyOutAnim(kStayAfterChestSeconds);
}

void UiAchieveP1::runFlyOutAnim(float stay)
{
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_SECOND_PLANE);
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_ALL_PLANES);
    // Cleared only now, because the count-up and touchBegan read these coins through runCoins().
    GrivoGameMgr::shareGrivoGameMgr()->SetPlayerCoin(0);
    doFlyOut(stay);
}

// With a stay of 3 s the board rises from 3 to 4 s, its parts fade from 4 to 5 s, and the
// notification goes out at 5 s.
void UiAchieveP1::doFlyOut(float stay)
{
    constexpr float kLeaveSeconds = 1;
    constexpr float kFadeSeconds = 1;

    runAction(sequence(delay(stay), ease(Ease::ExponentialIn, moveTo(kLeaveSeconds, kAboveScreen))));
    // The inner loop reaches direct children only, so the marquee, which has a picture of its own,
    // needs a separate pass.
    for (const Node* parent : {static_cast<Node*>(this), getChildByTag(kMarqueeTag)}) {
        for (Node* child : parent->getChildren())
            child->runAction(sequence(delay(stay + kLeaveSeconds), fadeOut(kFadeSeconds)));
    }
    scheduleOnce(&UiAchieveP1::notify_parent_unshowUiAchieveP1, stay + kLeaveSeconds + kFadeSeconds);
}

void UiAchieveP1::notify_parent_unshowUiAchieveP1()
{
    Notifications::post(Notification::kGateRankEnd, kGateRankEndValue);
}
