/*
 * Runs a chest board as a small cycle: wait for a tap, draw a reward, play the opening, show the
 * reward's text, then either wait again or close. `openBoardWithCount` enters at the waiting step
 * and `openBoardAtShop` at the drawing step; both openings end in `changeChestCallFuncN`, which
 * picks the way on from `m_drawsLeft`. `m_tapsAllowed` is false from the start of an opening until
 * that call, so a tap can't start a second one on top.
 */
#include "game/widget/ChestDialog.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/effect/SoundPlayer.h"
#include "game/widget/Scenery.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = kMenuTouchPriority + 1;
constexpr float kTapTolerance = 10;

constexpr const char* kFirstHeader = "ui2/draw_dialog/drawbox_head_01.png";
constexpr const char* kSecondHeader = "ui2/draw_dialog/drawbox_head_02.png";
constexpr const char* kClosedBox = "drawbox_box_nomal.png";
constexpr const char* kOneDraw = "drawbox_number1.png";
constexpr const char* kTwoDraws = "drawbox_number2.png";

constexpr int kOpeningFrames = 14;
constexpr float kSecondsPerFrame = 0.1F;
constexpr float kRewardSeconds = 1;

/// The veil reaches from the dialog's origin to twice the window's height.
constexpr float kVeilHeightInWindows = 2;
constexpr std::uint8_t kVeilMiddleOpacity = 100;

/// Empty when a frame is missing.
std::vector<SpriteFrame*> openingFrames()
{
    std::vector<SpriteFrame*> frames;
    for (int index = 0; index < kOpeningFrames; ++index) {
        const std::string name = fmt::format("drawbox_box_{}.png", index);
        frames.push_back(FrameCache::find(name));
        if (!frames.back()) {
            logError("ChestDialog::playDrawAction get frame err!, the fileName is {}", name);
            return {};
        }
    }
    return frames;
}

} // namespace

ChestDialog* ChestDialog::create(DrawCallback onDraw, CloseCallback onClose)
{
    return engine::create<ChestDialog>(std::move(onDraw), std::move(onClose));
}

bool ChestDialog::init(DrawCallback onDraw, CloseCallback onClose)
{
    m_onDraw = std::move(onDraw);
    m_onClose = std::move(onClose);
    m_rewardText = Label::create(" ", "RootSquare.ttf", 28, {500, 72}, TextAlign::Centre, VerticalAlign::Centre);
    if (!m_rewardText)
        return false;

    // The sheet has to be loaded before the `frameSpriteOf` calls below, which look their frames
    // up by name.
    FrameCache::addSheet("ui2/draw_dialog/draw_dialog.plist", "ui2/draw_dialog/draw_dialog.jpeg");
    addChild(sideVeil(kVeilHeightInWindows * winSize().height, kVeilMiddleOpacity, kOpaque));
    addAt(*this, spriteOf("ui2/draw_dialog/drawbox_bg.png"), {315, 470});
    addAt(*this, frameSpriteOf("drawbox_bg_blue.png"), {328, 487});
    m_header = addAt(*this, spriteOf(kFirstHeader), {330, 690});
    m_box = addAt(*this, frameSpriteOf(kClosedBox), {327, 485});
    m_number = addAt(*this, frameSpriteOf(kTwoDraws), {420, 465});
    m_tapHint = addAt(*this, frameSpriteOf("drawbox_tips.png"), {310, 372});
    addAt(*this, m_rewardText, {323, 356});

    setVisible(false);
    listenForTouches(kTouchPriority, true);
    return true;
}

// `count` must be at least 1: the board closes only at the end of a draw, and with none left no
// tap starts one.
void ChestDialog::openBoardWithCount(int header, int count)
{
    m_drawsLeft = count;
    m_header->setVisible(true);
    m_header->initWithFile(header == 0 ? kFirstHeader : kSecondHeader);
    showStatus(Phase::Waiting, count);
    setVisible(true);
}

void ChestDialog::openBoardAtShop(ChestReward reward)
{
    m_drawsLeft = 0;
    m_header->setVisible(false);
    showStatus(Phase::Drawing, 0);
    playDrawAction(reward);
    setVisible(true);
}

void ChestDialog::showStatus(Phase phase, int draws)
{
    // The badge has pictures for one and two draws only, so a count of 3 also shows the second.
    if (draws > 0)
        m_number->initWithFrameName(draws > 1 ? kTwoDraws : kOneDraw);
    m_number->setVisible(draws > 0);
    m_tapHint->setVisible(draws > 0 && phase == Phase::Waiting);
    m_rewardText->setVisible(false);
}

void ChestDialog::touchEnded(const Touch& touch)
{
    if (touch.location.distanceTo(touch.startLocation) < kTapTolerance && m_tapsAllowed && m_drawsLeft > 0)
        on_box_click();
}

void ChestDialog::on_box_click()
{
    log("ChestDialog::on_box_click done!");
    // Counted before the draw, so `m_onDraw` already sees the reduced `getDrawsLeft`, and the last
    // tap leaves the 0 that closes the board.
    --m_drawsLeft;
    const ChestReward reward = drawSomeThing();
    showStatus(Phase::Drawing, m_drawsLeft);
    playDrawAction(reward);
    if (m_onDraw)
        m_onDraw(reward);
}

void ChestDialog::playDrawAction(ChestReward reward)
{
    m_tapsAllowed = false;
    SoundPlayer::shareSoundPlayer()->Play(SoundId::Chest);

    const std::vector<SpriteFrame*> frames = openingFrames();
    if (frames.empty()) {
        // Put off instead of called here: on the last draw it removes the dialog, while
        // `on_box_click` still has to run `m_onDraw`.
        scheduleOnce(&ChestDialog::changeChestCallFuncN);
        return;
    }
    // The opening takes 14 x 0.1 = 1.4 s and the reward then stays for 1 s, so the next tap counts
    // after about 2.4 s.
    m_box->runAction(sequence(animate(frames, kSecondsPerFrame), call([this] { openActionCallFuncN(); }),
                              delay(kRewardSeconds), call([this] { changeChestCallFuncN(); })));
    m_rewardText->setString(makeTips(reward));
}

void ChestDialog::openActionCallFuncN()
{
    m_box->initWithFrameName(kClosedBox);
    m_rewardText->setVisible(true);
}

void ChestDialog::changeChestCallFuncN()
{
    m_tapsAllowed = true;
    if (m_drawsLeft > 0) {
        showStatus(Phase::Waiting, m_drawsLeft);
        return;
    }
    // `m_onClose` or the removal may release the last reference; this one keeps the dialog alive
    // until the end of the method.
    const RefPtr<Node> keepAlive(this);
    if (m_onClose)
        m_onClose();
    removeFromParent();
}
