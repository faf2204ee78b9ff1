/*
 * Redraws what surrounds the carousel for the plane on show: the buy or upgrade panel, its gauges,
 * the arrows and the reward tips. update_plane_button is the entry point and runs after a page
 * turn, a purchase or a change of coins. It holds no state of its own and sets each widget from
 * the user data and m_page, so it can be called repeatedly.
 */
#include "game/screen/home/UIHome.h"

#include "engine/action/Actions.h"
#include "game/data/ItemNames.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/PlaneGauge.h"

namespace {

// Names the widgets that show one grade. Both panels are searched with the same names.
struct GaugeWidgets {
    const char* gradeKey;
    const char* bar;
    const char* barAtCap;
    const char* gradeLabel;
};

constexpr std::array kGauges{
    GaugeWidgets{GradeKey::kAttack, "loadingBar_attack", "loadingBar_attack_base", "Label_per_attack_grade"},
    GaugeWidgets{GradeKey::kDefense, "loadingBar_defense", "loadingBar_defense_base", "Label_per_defense_grade"},
    GaugeWidgets{GradeKey::kXuli, "loadingBar_xuli", "loadingBar_xuli_base", "Label_per_xuli_grade"},
};

constexpr int kShownPanelZ = 4;
constexpr int kHiddenPanelZ = 3;

// Identifies the running pulse, so that it can be found and stopped later.
constexpr int kPulseTag = 101;
constexpr float kPulseTime = 0.5F;
constexpr std::uint8_t kPulseOpacity = 128;

// Stops the old pulse and restores full opacity first, so repeated calls do not stack pulses and a
// button stopped in mid-fade does not stay translucent. One cycle lasts 0.5 + 0.5 = 1 second.
void setPulsing(engine::Widget& button, bool pulsing)
{
    button.setOpacity(engine::kOpaque);
    button.stopActionByTag(kPulseTag);
    if (!pulsing)
        return;
    engine::Action* pulse = engine::repeatForever(
        engine::sequence(engine::fadeTo(kPulseTime, kPulseOpacity), engine::fadeTo(kPulseTime, engine::kOpaque)));
    pulse->setTag(kPulseTag);
    button.runAction(pulse);
}

void showGauges(const engine::Widget& panel, const std::string& plane)
{
    for (const GaugeWidgets& widgets : kGauges) {
        const PlaneGauge gauge = PlaneGauge::of(plane, widgets.gradeKey);
        setPercent(panel, widgets.bar, gauge.percent);
        setPercent(panel, widgets.barAtCap, gauge.percentAtCap);
        setText(panel, widgets.gradeLabel, gauge.gradeText());
    }
}

void showArrow(const engine::Widget& layout, const char* button, const char* decoration, bool available)
{
    if (engine::Widget* arrow = layout.find(button))
        setAvailable(*arrow, available);
    setShown(layout, decoration, available);
}

} // namespace

// The name comes from the user data but ownership from m_page; setPlaneCenterByIdx sets both
// together, and has to run before this.
void UIHome::update_plane_button()
{
    const std::string plane = BKUserData::getCurrentUsePlaneName();
    const bool owned = ownsShownPlane();
    // Fills the gauges of the visible panel only; the other gets its values when it is shown.
    showGauges(showPanel(owned), plane);
    if (owned)
        setPulsing(*m_upgradeButton, BKUserData::shareBKUserData()->check_user_can_upgrade_plane_by_name(plane));

    setPicture(*m_buyPanel, "label_plane_name", planeNamePicture(shownPlane(), NameStyle::ForSale));
    setPicture(*m_upgradePanel, "label_plane_name", planeNamePicture(shownPlane(), NameStyle::Owned));
    setNumber(*m_buyPanel, "Label_current_plane_coin", DataUIStore::getPlanePriceByName(plane));
    changeBtnStatusOnGuide();
    showPlayerSummary(*m_layout);
    updateRewardTips();
}

const engine::Widget& UIHome::showPanel(bool owned)
{
    // The two panels swap roles, so exactly one is visible and it also lies above the other.
    engine::Widget& shown = owned ? *m_upgradePanel : *m_buyPanel;
    engine::Widget& hidden = owned ? *m_buyPanel : *m_upgradePanel;
    shown.setVisible(true);
    shown.setZOrder(kShownPanelZ);
    hidden.setVisible(false);
    hidden.setZOrder(kHiddenPanelZ);
    return shown;
}

void UIHome::changeBtnStatusOnGuide()
{
    // With seven pages, page 0 has no left arrow and page 6 no right one.
    showArrow(*m_layout, "btn_left", "Image_btn_left_sp", m_page > 0);
    showArrow(*m_layout, "btn_right", "Image_btn_right_sp", m_page < kPageCount - 1);
}

void UIHome::updateRewardTips()
{
    bool achievementWaits = false;
    // One waiting box is enough for the tip; the ranking tip below works the same way.
    for (int id = 0; id < kAchievementCount; ++id)
        achievementWaits |= BKUserData::check_user_if_he_has_achieve_box_waitting_to_get(E_ACHIEVEMENT{id});
    setShown(*m_layout, "ImageView_achieve_tip", achievementWaits);

    bool rankingBoxWaits = false;
    for (int box = 0; box < BKUserData::kRankingBoxCount; ++box)
        rankingBoxWaits |= BKUserData::check_user_if_he_has_ranking_box_waitting_to_get(box);
    setShown(*m_layout, "ImageView_ranking_tip", rankingBoxWaits);
}
