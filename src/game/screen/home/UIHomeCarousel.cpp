/*
 * Keeps seven preview planes in step with the pages of the carousel. The planes are created once,
 * parked off to the left, and attached to or detached from the screen with addElements and
 * removeElements. Turning a page parks the others, stores the shown plane as the current one and
 * starts its attack after a delay, while update pins it to its page in every frame. m_page is the
 * shared state that the drawing, the ownership check and the delayed attack all read.
 */
#include "game/screen/home/UIHome.h"

#include "engine/core/Log.h"
#include "engine/ui/PageView.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/PlaneOwnership.h"
#include "game/player/PlayerBase.h"
#include "game/screen/Preview.h"

#include <algorithm>

namespace {

/// For each page, its plane's position in `ItemName::kPlanes`.
constexpr std::array<int, UIHome::kPageCount> kPlaneIndexOfPage{5, 1, 2, 4, 0, 3, 6};

constexpr float kCentreX = 320;
constexpr float kParkedX = -960;
// In seconds; a quick flick through the pages starts no attack on the way.
constexpr float kAttackDelay = 1;

// From back to front: the two effect layers, the big skill, then the planes, so a plane is drawn
// over its own bullets.
constexpr int kBulletZ = -2;
constexpr int kBoomZ = -1;
constexpr int kBigSkillZ = 1;
constexpr int kPlaneZ = 2;

const char* planeOfPage(int page)
{
    return ItemName::kPlanes[kPlaneIndexOfPage[page]];
}

// The reverse of planeOfPage: the plane at position 0 is on page 4. An unknown name gives page 0.
int pageOfPlane(const std::string& plane)
{
    const auto* found =
        std::ranges::find_if(kPlaneIndexOfPage, [&](int index) { return plane == ItemName::kPlanes[index]; });
    return found == kPlaneIndexOfPage.end() ? 0 : static_cast<int>(found - kPlaneIndexOfPage.begin());
}

} // namespace

const char* UIHome::shownPlane() const
{
    return planeOfPage(m_page);
}

bool UIHome::ownsShownPlane() const
{
    // Plane item ids follow the order of kPlanes, not of the pages: page 0 asks for kFirstPlane +
    // 5.
    return check_plane_buy(ItemId::kFirstPlane + kPlaneIndexOfPage[m_page]);
}

// Takes the origin of the page's first child, or the centre of an empty page, in world
// coordinates, so the result moves along while the carousel scrolls.
engine::Vec2 UIHome::anchorOfPage(int page) const
{
    const engine::Panel& panel = *m_pageView->getPage(page);
    const auto& children = panel.getChildren();
    return children.empty() ? panel.convertToWorldSpace(panel.getSize().centre())
                            : children.front()->convertToWorldSpace({});
}

void UIHome::initPlane()
{
    m_previewHeight = anchorOfPage(0).y;
    for (int page = 0; page < kPageCount; ++page) {
        // Creation may yield null, which is why the other methods check each plane before use.
        m_planes[page].reset(Preview::createPlane(planeOfPage(page), true));
        if (m_planes[page])
            m_planes[page]->setPosition(kParkedX, m_previewHeight);
    }
}

void UIHome::addElements()
{
    Preview::borrowEffectLayers(*this, kBulletZ, kBoomZ);
    for (PlayerBase* plane : m_planes) {
        if (plane)
            addChild(plane, kPlaneZ);
    }
}

void UIHome::removeElements()
{
    for (PlayerBase* plane : m_planes) {
        if (!plane)
            continue;
        // The planes of a showcase's bomb run are this screen's children, and would hang there at the next visit.
        plane->stopBigSkill();
        // The planes outlive this because m_planes holds a reference to each, so addElements can
        // attach them again.
        plane->removeFromParent(false);
    }
    Preview::clearEffects();
}

void UIHome::scrollToCurrentPlane()
{
    // Set directly, since update_plane_button below reads m_page and must not depend on the turn
    // listener having run.
    m_page = pageOfPlane(BKUserData::getCurrentUsePlaneName());
    m_pageView->scrollToPage(m_page);
    update_plane_button();
}

void UIHome::update(float dt)
{
    if (PlayerBase* plane = m_planes[m_page]) {
        const engine::Vec2 anchor = anchorOfPage(m_page);
        plane->setPosition(anchor.x, anchor.y);
    }
    BarrageMgr::shareBarrageMgr()->updateData(dt);
}

void UIHome::on_pageview_event()
{
    const int page = m_pageView->getCurrentPage();
    engine::log("UIHome::on_pageview_event {}", page);
    // Comes first because it sets the page and the current plane that update_plane_button reads.
    setPlaneCenterByIdx(page);
    update_plane_button();
}

void UIHome::setPlaneCenterByIdx(int page)
{
    // The callback reads m_page when it runs, so a start left over from the previous page could
    // make this plane fire too early.
    unschedule(&UIHome::show_plane_attack_view);
    m_page = page;
    for (int other = 0; other < kPageCount; ++other) {
        if (other != page)
            parkPlane(other);
    }
    if (PlayerBase* plane = m_planes[page]) {
        // Holds until the next update, which replaces it with the page's anchor.
        plane->setPosition(kCentreX, m_previewHeight);
        // Scheduled only for a plane that exists; show_plane_attack_view relies on that when it
        // dereferences it.
        scheduleOnce(&UIHome::show_plane_attack_view, kAttackDelay);
    }
    BKUserData::setCurrentUsePlane(shownPlane());
}

void UIHome::parkPlane(int page)
{
    PlayerBase* plane = m_planes[page];
    if (!plane)
        return;
    plane->setPosition(kParkedX, m_previewHeight);
    plane->stopFire();
    plane->stopPower();
    plane->stopBigSkill();
}

void UIHome::show_plane_attack_view()
{
    PlayerBase& plane = *m_planes[m_page];
    if (ownsShownPlane()) {
        // The stored grade is one higher than the gun's: grade 3 is set as 2.
        plane.setMgGrade(BKUserData::shareBKUserData()->getPlanePropertyGrade(shownPlane(), GradeKey::kAttack) - 1);
        plane.startFire();
        return;
    }

    // A plane that is for sale shows all that it can do at its best.
    const int topGrade = BKUserData::getMaxGradeByPlaneName(shownPlane()) - 1;
    plane.setMgGrade(topGrade);
    plane.startFire();
    plane.setPowerGun(topGrade, true);
    plane.startPower();
    plane.startBigSkill(this, kBigSkillZ);
}
