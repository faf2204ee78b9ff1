/*
 * Runs the home screen: it loads the layout, checks that the widgets it needs are there, and then
 * reacts to swipes, the back key and the exit dialog. Creation happens once, while entering and
 * leaving are paired, so whatever entering adds or schedules is taken down again on exit. A guide
 * may point at a button on entry, and while one is due the back key is held off.
 */
#include "game/screen/home/UIHome.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "game/app/KestrixGamer.h"
#include "game/data/user/BKUserData.h"
#include "game/host/ZanvoSdk.h"
#include "game/player/PlayerBase.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/UIGuide.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"
#include "game/widget/UiYesCancelColseDialog.h"

namespace {

// Covers x from -20 to 660 and y from 200 to 800. Touches that begin above or below this band do
// not start a swipe.
constexpr engine::Rect kSwipeArea{-20, 200, 680, 600};
constexpr float kCoinRefreshDelay = 0.5F;
constexpr engine::Vec2 kExitDialogPosition{0, -100};
constexpr int kExitDialogZ = 30000;

void playTitleMusic()
{
    // The stage select and the end of a stage fade the music out, and leave the volume there.
    engine::Audio::setMusicVolume(1);
    if (KestrixGamer::shareKestrixGamer()->IsSoundOn())
        engine::Audio::playMusic("sounds/title.ogg", true);
}

} // namespace

bool UIHome::init()
{
    // The qualified name picks the loadData of this one base class of BKUserData.
    BKUserData::shareBKUserData()->DataUIPlaneUpgrade::loadData();
    m_layout = addLayout(*this, "UIHome_1.json");
    // Creation fails here if the layout or a widget is missing, so the later methods use the
    // pointers without testing them.
    if (!m_layout || !findWidgets())
        return false;

    bindButtons();
    updateRewardTips();
    initPlane();
    listenForTouches(engine::kMenuTouchPriority, false);
    return true;
}

bool UIHome::findWidgets()
{
    m_pageView = m_layout->find<engine::PageView>("plane_pageview");
    m_buyPanel = m_layout->find("Panel_buy");
    m_upgradePanel = m_layout->find("Panel_upgrade");
    m_gameButton = m_layout->find("btn_game");
    m_gameBackground = m_layout->find<engine::ImageView>("ImageView_89");
    m_upgradeButton = m_layout->find("btn_upgrade_plane");
    // The number of pages in the layout file has to match kPageCount, so a layout with a page too
    // many or too few is rejected.
    return m_pageView && m_pageView->getPageCount() == kPageCount && m_buyPanel && m_upgradePanel && m_gameButton
           && m_gameBackground && m_upgradeButton;
}

void UIHome::onEnter()
{
    FrontScreen::onEnter();
    addElements();
    m_layout->play("Animation0");
    observeCoins(kCoinRefreshDelay);
    scrollToCurrentPlane();
    initGuideLine();
    playTitleMusic();
    enableKeypadSoon();
    scheduleUpdate();
}

void UIHome::onExit()
{
    FrontScreen::onExit();
    removeElements();
    unscheduleUpdate();
}

void UIHome::initGuideLine()
{
    // The screen can be entered again, so a guide from the last visit goes before another is
    // chosen.
    dismissGuide();
    // The guide to the game button is chosen on the first entry and marked as due at once. On
    // later entries its status is no longer NotShown, so the upgrade guide gets its turn if it is
    // due.
    if (UIGuide::getGuideShowStatus(e_guide_type::EnterGame) == GuideStatus::NotShown) {
        m_guide = UIGuide::showOn(*this, e_guide_type::EnterGame, m_gameButton);
        UIGuide::setGuideShowStatus(e_guide_type::EnterGame, GuideStatus::Due);
    } else if (UIGuide::isDue(e_guide_type::Strengthen)) {
        m_guide = UIGuide::showOn(*this, e_guide_type::Strengthen, m_upgradeButton);
    }
}

void UIHome::dismissGuide()
{
    // The member is cleared before the guide is dismissed, so a second call finds null and does
    // nothing.
    if (UIGuide* guide = std::exchange(m_guide, nullptr))
        guide->dismiss();
}

bool UIHome::touchBegan(const engine::Touch& touch)
{
    if (!kSwipeArea.contains(touch.location))
        return false;
    m_swipeStart = touch.location;
    return true;
}

void UIHome::touchMoved(const engine::Touch& touch)
{
    // A swipe to the right acts like the left button, and the reverse. Moving the start point
    // after each turn lets one long drag turn several pages, with a full gesture needed for each.
    if (UiUtil::isRightGestures(touch.location, m_swipeStart)) {
        on_btn_left();
        m_swipeStart = touch.location;
    } else if (UiUtil::isLeftGestures(touch.location, m_swipeStart)) {
        on_btn_right();
        m_swipeStart = touch.location;
    }
}

void UIHome::keyBackClicked()
{
    // Pressing back again must not stack a second dialog, and the dialog must not cover a guide
    // that is still due.
    if (m_exitDialogOpen || UIGuide::isDue(e_guide_type::Strengthen) || UIGuide::isDue(e_guide_type::EnterGame))
        return;
    // Stays set until the dialog's last callback clears it, after which the back key works again.
    m_exitDialogOpen = true;
    auto* dialog =
        UiYesCancelColseDialog::create(spriteOf("tp/label_exit_game_dialog_tip.png"), on_pressed_dialogExitGame_ok_btn,
                                       ZanvoSdkShowFeedback, [this] { m_exitDialogOpen = false; });
    addAt(*this, dialog, kExitDialogPosition, kExitDialogZ);
}

void UIHome::on_pressed_dialogExitGame_ok_btn()
{
    UiUtil::playSound(BK_SOUND_NO::Click);
    ZanvoSdkOsSetEventEnd("PLAY_TIME");
    ZanvoSdkOsLogout();
    // Progress is saved before the director is told to end, while the game is still running.
    saveProgress();
    engine::Director::shared().end();
}
