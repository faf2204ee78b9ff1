/*
 * Lets the player pick a boss from a strip of thumbnails and start its gate. `init` cuts the strip
 * down to the opened bosses before the stars go on; `onEnter` schedules `enter_delay`, which
 * selects the newest boss and starts the repeated `update_pre_50ms`. Taps, that first choice and
 * the repeated call all go through `set_selected_boss_by_id`, which keeps page, highlight, details
 * and `m_selected` in step. The go button turns `m_selected` into a scene id, with the power check
 * in between.
 */
#include "game/screen/select/UIBossSummay.h"

#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "game/data/PictureName.h"
#include "game/data/SceneId.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/PlaneGauge.h"
#include "game/screen/UiTrans.h"
#include "game/screen/select/GateStart.h"
#include "game/widget/Scenery.h"

#include <algorithm>
#include <array>

using engine::ScrollEvent;
using engine::Vec2;

namespace {

constexpr const char* kLeftHint = "btn_left_thumbnail";
constexpr const char* kRightHint = "btn_right_thumbnail";
constexpr int kFirstThumbnailTag = 100;

/// Where the stars lie on a thumbnail that has one, two or three.
constexpr std::array<std::array<Vec2, 3>, 3> kStarPositions{{
    {{{0, 0}}},
    {{{-20, 0}, {20, 0}}},
    {{{-20, -10}, {20, -10}, {0, 20}}},
}};

// Bosses 0 to 3 fit without scrolling, so the strip is sent to its end only when boss 4 or a later
// one is open.
constexpr int kLastBossInView = 3;
constexpr float kScrollTime = 0.01F;
constexpr float kFollowDelay = 1;
constexpr float kFollowInterval = 0.05F;
constexpr float kLeftmostSelection = 45;
constexpr float kRightmostSelection = 600;

void showHint(const engine::Widget& layout, const char* name, bool shown)
{
    setShown(layout, name, shown);
    setWidgetEnabled(layout, name, shown);
}

} // namespace

bool UIBossSummay::init()
{
    m_layout = addLayout(*this, "UIBossSummay_1.json");
    if (!m_layout)
        return false;
    m_pages = m_layout->find<engine::PageView>("pageview_boss");
    m_list = m_layout->find<engine::ListView>("ListView_boss");
    if (!m_pages || !m_list)
        return false;

    m_highlight.reset(engine::ImageView::create(BKResT("ui3/boss_selected_sp")));
    initView();
    setupBossFlag();
    return true;
}

void UIBossSummay::initView()
{
    // Each campaign stage that is passed opens one more boss.
    const int newestBoss = std::max(BKUserData::getScenePassCount(), 0);
    // Works from the back so that a removal does not shift the indices still to come. With two
    // stages passed `newestBoss` is 2, and bosses 0 to 2 stay.
    for (int boss = m_list->getItemCount() - 1; boss > newestBoss; --boss)
        m_list->removeItem(boss);

    for (int boss = 0; boss < m_list->getItemCount(); ++boss) {
        engine::Widget* thumbnail = m_list->getItem(boss);
        thumbnail->setTouchEnabled(true);
        thumbnail->setTag(kFirstThumbnailTag + boss);
        thumbnail->onTap([this, boss] {
            engine::log("{}", kFirstThumbnailTag + boss);
            set_selected_boss_by_id(boss);
        });
    }
    m_list->setScrollListener([this](ScrollEvent event) { scrollEvent(event); });

    bindTap(*m_layout, "btn_back_boss", [] { requestScreen(ESceneControlID::Home); });
    bindTap(*m_layout, "btn_go_boss", [this] { on_btn_go(); });
    for (const char* name : {kLeftHint, kRightHint}) {
        if (engine::Widget* hint = m_layout->find(name))
            hint->setTouchEnabled(false);
    }
    showPlayerSummary(*m_layout);
}

void UIBossSummay::setupBossFlag()
{
    for (int boss = 0; boss < m_list->getItemCount(); ++boss) {
        const int stars = BKUserData::getBossStarNumByID(boss);
        // With no stars the loop does not run, so `stars - 1` is not used as an index then. The
        // table has rows for up to three stars.
        for (int star = 0; star < stars; ++star) {
            addAt(*m_list->getItem(boss), engine::ImageView::create(BKResT("ui3/boss_UIBossSummay/star")),
                  kStarPositions[stars - 1][star]);
        }
    }
}

void UIBossSummay::onEnter()
{
    FrontScreen::onEnter();
    // Entering again before the call has run must leave just one `enter_delay` pending.
    unschedule(&UIBossSummay::enter_delay);
    scheduleOnce(&UIBossSummay::enter_delay);
    enableKeypadSoon();
}

void UIBossSummay::enter_delay()
{
    const int newestBoss = m_list->getItemCount() - 1;
    set_selected_boss_by_id(newestBoss);
    if (newestBoss > kLastBossInView)
        m_list->scrollToPercent(100, kScrollTime, false);
    // The first call comes a second later, which gives the scroll above time to settle before
    // positions are measured.
    schedule(&UIBossSummay::update_pre_50ms, kFollowInterval, engine::Timing::kForever, kFollowDelay);
}

void UIBossSummay::set_selected_boss_by_id(int boss)
{
    engine::Widget* thumbnail = m_list->getItem(boss);
    // `update_pre_50ms` steps to a neighbour without a range check of its own and relies on this
    // return at both ends of the strip.
    if (!thumbnail)
        return;
    if (m_pages->getCurrentPage() != boss)
        m_pages->scrollToPage(boss);
    // A node has one parent at a time, so the highlight must leave the old thumbnail first;
    // `m_highlight` keeps it alive in between.
    m_highlight->removeFromParent();
    thumbnail->addChild(m_highlight);
    m_selected = boss;

    const BKUserData& user = *BKUserData::shareBKUserData();
    const DataUIBossSummayInfo info = user.getBossSummayInfoByID(boss);
    setPicture(*m_layout, "iv_boss_name", info.namePicture);
    // The bar is relative to the highest blood of the bosses: 500 against a maximum of 2000 fills
    // it to 25 percent.
    setPercent(*m_layout, "loadingBar_boss_blood",
               percentOf(static_cast<float>(info.blood), static_cast<float>(user.getBossBloodMax())));
    setNumber(*m_layout, "Label_boss_blood", info.blood);
    setText(*m_layout, "label_boss_tip", BKUserData::getBossTipByID(boss));
}

// The selection walks along with the strip, so that it never scrolls out of sight.
void UIBossSummay::update_pre_50ms()
{
    // Moves one boss per call: a highlight at x 620 is past 600, so the boss to its left is taken;
    // at 30 it is the one to its right.
    const float x = m_highlight->convertToWorldSpace({}).x;
    if (x > kRightmostSelection)
        set_selected_boss_by_id(m_selected - 1);
    else if (x < kLeftmostSelection)
        set_selected_boss_by_id(m_selected + 1);
}

void UIBossSummay::scrollEvent(ScrollEvent event)
{
    // Movement brings both hints back, and reaching an end then hides the one for that side.
    if (event == ScrollEvent::Scrolling) {
        showHint(*m_layout, kLeftHint, true);
        showHint(*m_layout, kRightHint, true);
    } else if (event == ScrollEvent::ToLeft) {
        showHint(*m_layout, kLeftHint, false);
    } else if (event == ScrollEvent::ToRight) {
        showHint(*m_layout, kRightHint, false);
    }
}

void UIBossSummay::on_btn_go()
{
    if (!showStrengthenDialog(*this, SceneId::kFirstBossMode + m_selected, [this] { goto_game(); }))
        goto_game();
}

void UIBossSummay::goto_game() const
{
    const int sceneId = SceneId::kFirstBossMode + m_selected;
    prepareGate(sceneId);
    UiTrans::shareUiTrans()->TransBossMode(sceneId);
}
