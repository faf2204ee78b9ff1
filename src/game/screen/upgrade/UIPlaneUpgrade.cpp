/*
 * Lets the player raise the defence, attack and power grades of the current plane, and
 * demonstrates the chosen one live. A table of properties drives it all: each entry names its
 * widgets, texts and grade key, and the handlers receive a pointer or reference to that entry. A
 * purchase checks the cap, then the coins, pays, raises the grade and replays the demonstration.
 * The plane belongs to this screen and is lent to the sandbox below it, which supplies the enemy
 * and shows the hits, while this screen turns them into lost blood.
 */
#include "game/screen/upgrade/UIPlaneUpgrade.h"

#include "engine/ui/MessageBox.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemNames.h"
#include "game/data/PictureName.h"
#include "game/data/TextEncoding.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/effect/BoomLayer.h"
#include "game/host/ZanvoSdk.h"
#include "game/player/PlayerBase.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/PlaneGauge.h"
#include "game/screen/Preview.h"
#include "game/screen/UIGuide.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/upgrade/UIEmenyLayer.h"
#include "game/widget/UiUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

/// One of the three things that can be upgraded, and its widgets.
struct UpgradeProperty {
    // Key under which the user data, the costs and the sandbox know this property.
    const char* gradeKey;
    const char* item;
    const char* button;
    const char* bar;
    // Second bar, filled to where the property would stand at the plane's cap.
    const char* barAtCap;
    const char* analyticsEvent;
    // Held in GB2312, so it has to be converted before it is shown.
    const char* atCapMessage;
    // Empty for defence, which earns no achievement at its cap.
    std::optional<E_ACHIEVEMENT> achievementAtCap;
};

namespace {

constexpr UpgradeProperty kDefense{
    GradeKey::kDefense, "ImageView_defense_item", "btn_upgrade_defense", "bar_defense", "bar_defense_base",
    "UPGRADE_FY",       "防御等级已满"_gb2312,    std::nullopt,
};
constexpr UpgradeProperty kAttack{
    GradeKey::kAttack, "ImageView_attack_item", "btn_upgrade_attack",       "bar_attack", "bar_attack_base",
    "UPGRADE_DM",      "攻击等级已满"_gb2312,   E_ACHIEVEMENT_MAX_MAIN_GUN,
};
constexpr UpgradeProperty kXuli{
    GradeKey::kXuli, "ImageView_xuli_item", "btn_upgrade_xuli",    "bar_xuli",
    "bar_xuli_base", "UPGRADE_XL",          "蓄力等级已满"_gb2312, E_ACHIEVEMENT_MAX_XULI,
};
// Entries are told apart by address in choose() and on_btn_upgrade(), so pass these objects on and
// never a copy.
constexpr std::array kProperties{&kDefense, &kAttack, &kXuli};

constexpr const char* kBackButton = "btn_back";
constexpr const char* kBloodBar = "LoadingBar_current_blood";
constexpr const char* kTipLabel = "Label_plane_upgrade_tip";

// The sandbox lies behind everything, the plane above it, and the layout with its buttons on top.
constexpr int kSandboxZ = -1;
constexpr int kPlaneZ = 2;
constexpr int kLayoutZ = 3;
constexpr engine::Vec2 kPlanePosition{320, 450};

constexpr float kDamagePerHit = 50;
constexpr float kCoinRefreshDelay = 0.3F;
constexpr float kGuidePause = 0.5F;

// True while the gun upgrade guide is still to be completed; asked anew each time, as going back
// ends it.
bool isGuided()
{
    return UIGuide::isDue(e_guide_type::UpgradeGun);
}

} // namespace

bool UIPlaneUpgrade::init()
{
    // The plane's name and upgrade data come first because the later steps use them. A missing
    // layout or plane makes the whole screen fail, so the other methods can use both without a
    // test.
    initData();
    if (!initView() || !initPlane())
        return false;
    initEmenyLayer();
    resetPlaneAndEnemy();
    update_bar();
    initGuideLine();
    return true;
}

void UIPlaneUpgrade::initData()
{
    BKUserData& user = *BKUserData::shareBKUserData();
    m_planeName = BKUserData::getCurrentUsePlaneName();
    // The qualified call picks the loadData of this one base, and must come before the info is
    // read.
    user.DataUIPlaneUpgrade::loadData();
    m_info = user.getInfoByName(m_planeName);
}

bool UIPlaneUpgrade::initView()
{
    m_layout = addLayout(*this, "UIPlaneUpgrade_1.json", kLayoutZ);
    if (!m_layout)
        return false;
    bindTap(*m_layout, kBackButton, [this] { on_btn_back(); });
    for (const UpgradeProperty* property : kProperties) {
        // The button buys, while a tap on the item around it only shows the property. The captured
        // pointers refer to constants and so stay valid.
        bindZoomingTap(*m_layout, property->button, [this, property] { on_btn_upgrade(*property); });
        bindTap(*m_layout, property->item, [this, property] { choose(*property); });
    }
    setText(*m_layout, kTipLabel, " ");
    return true;
}

bool UIPlaneUpgrade::initPlane()
{
    m_plane = Preview::createPlane(m_planeName, false);
    if (!m_plane)
        return false;
    // Gun grades count from 0, so this is the gun of grade 1.
    m_plane->setMgGrade(0);
    m_plane->setPosition(kPlanePosition.x, kPlanePosition.y);
    addChild(m_plane, kPlaneZ);
    return true;
}

void UIPlaneUpgrade::initEmenyLayer()
{
    m_sandbox = UIEmenyLayer::create();
    // The plane must be handed over before the sandbox is added, since on entering it reads the
    // plane's type for its enemy handler.
    m_sandbox->setPlayer(m_plane);
    addChild(m_sandbox, kSandboxZ);
}

void UIPlaneUpgrade::initGuideLine()
{
    // `m_guide` stays null when no guide is due, so later uses test it.
    if (isGuided())
        m_guide = UIGuide::showOn(*this, e_guide_type::UpgradeGun, m_layout->find(kAttack.button));
}

void UIPlaneUpgrade::onEnter()
{
    FrontScreen::onEnter();
    observeCoins(kCoinRefreshDelay);
    enableKeypadSoon();
    // After the sandbox's update, which shows the hits that this one then spends.
    scheduleUpdate();
}

int UIPlaneUpgrade::gradeOf(const UpgradeProperty& property) const
{
    return BKUserData::shareBKUserData()->getPlanePropertyGrade(m_planeName, property.gradeKey);
}

void UIPlaneUpgrade::update_bar()
{
    setPicture(*m_layout, "ImageView_plane_name", planeNamePicture(m_planeName, NameStyle::Owned));
    for (const UpgradeProperty* property : kProperties) {
        const PlaneGauge gauge = PlaneGauge::of(m_planeName, property->gradeKey);
        setPercent(*m_layout, property->bar, gauge.percent);
        setPercent(*m_layout, property->barAtCap, gauge.percentAtCap);

        const engine::Widget* item = m_layout->find(property->item);
        if (!item)
            continue;
        // At the last grade there is no next step to price, so the label shows "--".
        const bool hasPrice = gauge.grade < BKPlaneUpgradeInfo::kGradeCount;
        setText(*item, "Label_current_grade", gauge.gradeText());
        setText(*item, "Label_upgrade_need_money",
                hasPrice ? std::to_string(m_info.upgradeCost(property->gradeKey, gauge.grade)) : "--");
    }
    showPlayerSummary(*m_layout);
}

void UIPlaneUpgrade::on_btn_upgrade(const UpgradeProperty& property)
{
    // The guide moves on even when the coins fall short, or it would trap the player.
    if (&property == &kAttack && isGuided() && m_guide) {
        m_guide->removeGuideTarget();
        m_guide->setVisible(false);
        // The pause leaves the demonstration in view before the guide returns and points to the
        // back button.
        scheduleOnce(&UIPlaneUpgrade::showGuideUpdate, kGuidePause);
    }

    const int grade = gradeOf(property);
    const int cap = BKUserData::getMaxGradeByPlaneName(m_planeName);
    // Tested before the price is looked up, so the cost table is not asked about a grade at or
    // past the cap.
    if (grade >= cap) {
        engine::showMessageBox(IConvConvert_GBKToUTF8(property.atCapMessage), "");
        return;
    }
    const int price = m_info.upgradeCost(property.gradeKey, grade);
    if (!test_money_enough(price))
        return;

    QvtSubCoin(price);
    BKUserData::shareBKUserData()->upgradePlaneProperty(m_planeName, property.gradeKey);
    update_bar();
    // Reads the grade again and so demonstrates the one just bought.
    choose(property);
    // Reports the grade before the purchase: going from 3 to 4 sends the plane's name followed by
    // "_3".
    ZanvoSdkOsSetEvent(property.analyticsEvent, fmt::format("{}_{}", m_planeName, grade).c_str());
    // `grade` is still the old value. With a cap of 10, buying from 9 gives 10 and earns the
    // achievement.
    if (grade + 1 >= cap && property.achievementAtCap)
        UIAchievementMgr::check_achievement(*property.achievementAtCap);
    // Last, so that the payment, the grade and any achievement are saved together.
    saveProgress();
}

// Only tests and plays the refusal sound; the caller takes the coins.
bool UIPlaneUpgrade::test_money_enough(int price)
{
    if (QvtGetCoinTotall() >= price)
        return true;
    UiUtil::playSound(BK_SOUND_NO::Click);
    return false;
}

void UIPlaneUpgrade::showGuideUpdate()
{
    // Checked again because the player may have gone back during the pause, which completes the
    // guide and clears `m_guide`.
    if (!isGuided() || !m_guide)
        return;
    m_guide->setGuideTips("强化完成，让我们继续游戏"_gb2312);
    m_guide->addGuideTarget(m_layout->find(kBackButton));
    m_guide->setVisible(true);
}

void UIPlaneUpgrade::on_btn_back()
{
    if (isGuided()) {
        UIGuide::setGuideShowStatus(e_guide_type::UpgradeGun, GuideStatus::Done);
        // Cleared before the guide is dismissed, so nothing can reach it through the member
        // afterwards.
        if (UIGuide* guide = std::exchange(m_guide, nullptr))
            guide->dismiss();
    }
    requestScreen(ESceneControlID::Home);
}

void UIPlaneUpgrade::keyBackClicked()
{
    // During the guide the back key does nothing; the way out is the button on the screen, which
    // also marks the guide as done.
    if (!isGuided())
        FrontScreen::keyBackClicked();
}

void UIPlaneUpgrade::choose(const UpgradeProperty& property)
{
    // Stops whatever the previous choice had started, so that two demonstrations never run at
    // once.
    resetPlaneAndEnemy();
    // A grade of 0 is shown as grade 1. The lower bound also keeps the `grade - 1` index in
    // show_defense from going below zero.
    const int grade = std::clamp(gradeOf(property), 1, BKPlaneUpgradeInfo::kGradeCount);
    if (&property == &kDefense)
        show_defense(grade);
    else if (&property == &kAttack)
        show_attack(grade);
    else
        show_xuli(grade);
    m_sandbox->update_show_enemy(property.gradeKey);

    for (const UpgradeProperty* each : kProperties)
        setPicture(*m_layout, each->item, BKResT(each == &property ? "ui3/frame_on_selected" : "ui3/frame"));
    // The tip is that of the grade after the one shown.
    setText(*m_layout, kTipLabel, BKUserData::getPlaneUpgradeTip(m_planeName, property.gradeKey, grade + 1));
}

void UIPlaneUpgrade::resetPlaneAndEnemy()
{
    m_plane->stopFire();
    m_plane->stopPower();
    showBlood(false);
}

void UIPlaneUpgrade::show_defense(int grade)
{
    // Grades count from 1 and the table from 0. Both values start equal, which matches the full
    // bar set below.
    m_totalBlood = m_blood = m_info.life[grade - 1];
    showBlood(true);
    setPercent(*m_layout, kBloodBar, 100);
}

void UIPlaneUpgrade::show_attack(int grade)
{
    m_plane->setMgGrade(grade - 1);
    m_plane->startFire();
}

void UIPlaneUpgrade::show_xuli(int grade)
{
    // Clears the blasts left over from the previous demonstration.
    BoomLayer::shareBoomLayer()->clearBoomLayer();
    // Takes the grade as it is, counted from 1, unlike the gun grade in show_attack.
    m_plane->setPowerGun(grade, true);
    m_plane->startPower();
}

void UIPlaneUpgrade::showBlood(bool shown)
{
    setShown(*m_layout, "LoadingBar_total_blood", shown);
    setShown(*m_layout, kBloodBar, shown);
}

void UIPlaneUpgrade::update(float /*dt*/)
{
    Preview::forEachValid(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), [this](BulletBase& bullet) {
        if (!m_plane->collisionDetect(&bullet))
            return;
        // Spent here so that one bullet costs blood only once.
        bullet.setVaild(false);
        // Stops at zero: a life of 120 goes to 70, 20 and then 0. An empty bar has no further
        // effect, and choosing defence again refills it.
        m_blood = std::max(m_blood - kDamagePerHit, 0.0F);
        setPercent(*m_layout, kBloodBar, percentOf(m_blood, m_totalBlood));
    });
}
