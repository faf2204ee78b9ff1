/*
 * Wires the home screen's buttons to their handlers and decides what a press may do with the plane
 * on show. Plain taps request another screen or turn the carousel, while the campaign and boss
 * buttons follow the whole touch to swap pictures and play animations. Both fights go through
 * flyShownPlaneTo, which checks ownership before it leaves. Buying changes coins and ownership,
 * then has the panels and the preview rebuilt from the new state.
 */
#include "game/screen/home/UIHome.h"

#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/PageView.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemNames.h"
#include "game/data/PictureName.h"
#include "game/data/TextEncoding.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/UIGuide.h"
#include "game/screen/UiTrans.h"
#include "game/stage/ChallengeScene.h"
#include "game/widget/DialogSetting.h"
#include "game/widget/UiUtil.h"

using engine::TouchEvent;

namespace {

// Far above the planes, which sit at 2, so the dialog covers them.
constexpr int kSettingsZ = 1000;
// The play count at which startCampaign skips the stage selection.
constexpr int kFirstPlay = 1;

} // namespace

// The kept widgets must have been found before this runs, because they are dereferenced unchecked.
void UIHome::bindButtons()
{
    m_pageView->setTurnListener([this] { on_pageview_event(); });
    bindTap(*m_layout, "btn_left", [this] { on_btn_left(); });
    bindTap(*m_layout, "btn_right", [this] { on_btn_right(); });
    bindTap(*m_layout, "btn_setting", [this] { on_btn_setting(); });
    bindTap(*m_layout, "btn_achieve", [] { requestScreen(ESceneControlID::Achievements); });
    bindTap(*m_layout, "btn_ranking", [] { requestScreen(ESceneControlID::StageRanking); });
    bindTap(*m_layout, "btn_store", [] { requestScreen(ESceneControlID::Store); });
    bindTap(*m_layout, "btn_life", [this] { on_btn_life(); });
    bindTap(*m_buyPanel, "btn_buy_plane", [this] { on_btn_buy_plane(); });
    m_upgradeButton->onTap([this] { on_btn_upgrade_plane(); });
    m_gameButton->setTouchListener([this](engine::Widget&, TouchEvent event) { on_btn_game(event); });
    // The boss button is optional: a layout without it still works.
    if (engine::Widget* bossButton = m_layout->find("btn_boss"))
        bossButton->setTouchListener([this](engine::Widget&, TouchEvent event) { on_btn_boss(event); });
}

void UIHome::on_btn_left()
{
    // Only the page view moves here; m_page follows when the turn listener runs on_pageview_event.
    m_pageView->scrollToPage(m_pageView->getCurrentPage() - 1);
}

void UIHome::on_btn_right()
{
    m_pageView->scrollToPage(m_pageView->getCurrentPage() + 1);
}

void UIHome::on_btn_setting()
{
    addChild(DialogSetting::create(), kSettingsZ);
}

void UIHome::on_btn_upgrade_plane()
{
    // Reaching the upgrade screen completes this guide step and makes the gun step the next one
    // due.
    if (UIGuide::isDue(e_guide_type::Strengthen)) {
        UIGuide::setGuideShowStatus(e_guide_type::Strengthen, GuideStatus::Done);
        UIGuide::setGuideShowStatus(e_guide_type::UpgradeGun, GuideStatus::Due);
        dismissGuide();
    }
    requestScreen(ESceneControlID::PlaneUpgrade);
}

void UIHome::on_btn_game(TouchEvent event)
{
    if (event == TouchEvent::Moved)
        return;
    // Every event other than Began and Moved counts as a release, so a press that ends without a
    // tap also gets its normal picture back.
    const bool down = event == TouchEvent::Began;
    m_gameBackground->loadTexture(BKResT(down ? "ui3/bg_btn_game_pressed" : "ui3/bg_btn_game"));

    if (event == TouchEvent::Ended) {
        if (UIGuide::isDue(e_guide_type::EnterGame)) {
            dismissGuide();
            UIGuide::setGuideShowStatus(e_guide_type::EnterGame, GuideStatus::Done);
        }
        m_layout->play("Animation_btn_game_up");
        startCampaign();
    } else if (UIGuide::getGuideShowStatus(e_guide_type::EnterGame) > GuideStatus::Due) {
        // While the guide step is still due, a press changes the picture but plays no animation.
        m_layout->play(down ? "Animation_btn_game_down" : "Animation_btn_game_up");
    }
}

// On the first play the game starts at once with a fixed plane, without the ownership check;
// otherwise the shown plane goes to the stage selection.
void UIHome::startCampaign()
{
    if (QvtGetPlayTimes() != kFirstPlay) {
        flyShownPlaneTo(ESceneControlID::StageSelect);
        return;
    }
    BKUserData::setCurrentUsePlane(ItemName::kP40);
    UiTrans::shareUiTrans()->TransSceneMode();
}

void UIHome::on_btn_boss(TouchEvent event)
{
    if (event == TouchEvent::Moved)
        return;
    const bool down = event == TouchEvent::Began;
    setPicture(*m_layout, "ImageView_88", BKResT(down ? "ui3/bg_btn_boss_pressed" : "ui3/bg_btn_boss"));
    m_layout->play(down ? "Animation1" : "Animation2");
    if (event == TouchEvent::Ended)
        flyShownPlaneTo(ESceneControlID::BossSelect);
}

void UIHome::flyShownPlaneTo(ESceneControlID screen)
{
    // The message says that this plane has not been obtained yet and asks for an owned one; the
    // screen stays as it is.
    if (!ownsShownPlane()) {
        engine::showMessageBox(IConvConvert_GBKToUTF8("请选择已获取的飞机开始游戏"_gb2312),
                               IConvConvert_GBKToUTF8("您尚未获取此飞机"_gb2312));
        return;
    }
    BKUserData::setCurrentUsePlane(shownPlane());
    requestScreen(screen);
}

// The endless mode has a plane of its own, so the shown one need not be owned.
void UIHome::on_btn_life()
{
    parkPlane(m_page);
    // A preview turned to less than a second ago is still waiting to start, and would make the
    // parked plane fire again.
    unschedule(&UIHome::show_plane_attack_view);
    engine::Director::shared().replaceScene(ChallengeScene::scene());
}

void UIHome::on_btn_buy_plane()
{
    const std::string plane = BKUserData::getCurrentUsePlaneName();
    const int coins = QvtGetCoinTotall();
    const int price = DataUIStore::getPlanePriceByName(plane);
    // Having exactly the price is enough; an owned plane or too few coins ends the tap silently.
    if (ownsShownPlane() || coins < price)
        return;

    // Reports the balance from before the purchase, as coins was read before the subtraction.
    ZanvoSdkOsCostCoin("CostCoinBuyPlane", price, coins);
    QvtSubCoin(price);
    DataUIStore::get_thing(plane, 1);
    // Saved once both the payment and the plane are recorded, so that the two are written
    // together.
    saveProgress();
    UiUtil::playSound(BK_SOUND_NO::Coin);
    ZanvoSdkOsSetEvent("BUY_PLANE", plane.c_str());
    // Asks for ownership again, so it has to follow get_thing; the next line schedules the preview
    // anew.
    update_plane_button();
    setPlaneCenterByIdx(m_page);
}
