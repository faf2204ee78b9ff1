/*
 * Finds its way through the menus as a player would: it waits until a screen or a button shows,
 * taps it, and pauses before going on. Screens are recognised by class name and buttons by widget
 * name, tag or picture, all through Sight. Waiting goes through the session's require(), which
 * gets a condition and the words for what is expected. startStage(), turnToPlane() and upgrade()
 * begin with buttons that must be reachable from the present screen.
 */
#include "playtest/pilot/Navigator.h"

#include "game/data/ItemNames.h"
#include "game/data/SceneId.h"
#include "game/data/user/BKUserData.h"
#include "playtest/harness/Sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace playtest {
namespace {

constexpr double kSettleSeconds = 1.2;
constexpr double kPauseBetweenTapsSeconds = 0.7;
// A tile's tag is this plus the scene's id, so scene 3 has tag 53.
constexpr int kFirstStageTileTag = 50;
constexpr engine::Vec2 kMiddle(320, 480);

const std::map<std::string, std::string_view> kUpgradeButtons{{GradeKey::kAttack, "btn_upgrade_attack"},
                                                              {GradeKey::kDefense, "btn_upgrade_defense"},
                                                              {GradeKey::kXuli, "btn_upgrade_xuli"}};

// The page counted from 0. A name that is not in the list gives the list's size, one past the last
// page.
std::ptrdiff_t pageOf(const std::string& plane)
{
    return std::ranges::find(planesByPage(), plane) - planesByPage().begin();
}

} // namespace

const std::vector<std::string>& planesByPage()
{
    using namespace ItemName;
    // The order has to match the pages on screen, because turnToPlane() takes its direction from
    // the difference of two positions.
    static const std::vector<std::string> kByPage{kP40, kP63, kBf109, kHen, kXfu5, kGo229, kS07};
    return kByPage;
}

bool Navigator::sees(std::string_view className)
{
    return Sight::classes().contains(className);
}

void Navigator::await(std::string_view className)
{
    m_session.require([&] { return sees(className); }, fmt::format("show {}", className));
    // The class counts as seen from its first visible frame; this gives the screen time before the
    // caller's next tap.
    m_session.wait(kSettleSeconds);
}

void Navigator::tapWidget(std::string_view name)
{
    tap([&] { return Sight::widgets(name); }, name);
}

void Navigator::tap(const std::function<Sight::Nodes()>& find, std::string_view what)
{
    m_session.require([&] { return !find().empty(); }, fmt::format("show {}", what));
    // Searches again instead of keeping a node from the condition, and takes the match drawn last,
    // which lies on top.
    m_session.tap(Sight::centreOf(*find().back()));
    m_session.wait(kPauseBetweenTapsSeconds);
}

void Navigator::reachHome()
{
    m_session.waitForFrontEnd();
    // The welcome is optional, so it is looked for once and not awaited.
    if (sees("UiFirstTimeInGameDialog")) {
        m_session.wait(kSettleSeconds);
        tap(Sight::controls, "the welcome's button");
    }
    await("UIHome");
}

void Navigator::startStage(int sceneId)
{
    if (SceneId::isEndless(sceneId)) {
        tapWidget("btn_life");
    } else if (SceneId::isBossMode(sceneId)) {
        tapWidget("btn_boss");
        await("UIBossSummay");
        tapWidget("btn_go_boss");
    } else {
        tapWidget("btn_game");
        // The very first play goes straight to the first stage.
        if (sees("UiSceneSelectControl")) {
            await("UiSceneSelect");
            tap([&] { return Sight::tagged(kFirstStageTileTag + sceneId); }, "the stage's tile");
        }
    }
    // Also optional. The pause that ends the tap before it is the time the dialog has to appear.
    if (sees("UIStrengthenDialog"))
        tapWidget("Button_submit");
    awaitStage();
}

void Navigator::awaitStage()
{
    m_session.require([] { return Session::plane() != nullptr; }, "load the stage");
}

void Navigator::leaveResult()
{
    // Only the chests need taps: the settlement, the ending and the continue dialog run out by themselves.
    m_session.require(
        [this] {
            // The condition acts as well as tests: whenever it is evaluated with the chests
            // showing it taps the middle, until the plane is gone.
            if (Session::plane() && sees("ChestDialog"))
                m_session.tap(kMiddle);
            return !Session::plane();
        },
        "go on from the result");
    m_session.wait(kSettleSeconds);
    // Either home is showing by now or another stage is on its way, and then its plane is awaited.
    if (!sees("UIHome"))
        awaitStage();
}

void Navigator::abandonStage()
{
    // The intro is skipped first, so that back() reaches the stage itself and brings up the screen
    // awaited next.
    m_session.skipIntro();
    m_session.back();
    await("UiSettingAndShopping");
    tap([] { return Sight::pictures("setting/btn_homepage.png"); }, "the home button");
    await("UIHome");
}

void Navigator::turnToPlane(const std::string& plane)
{
    m_session.require(
        [&] {
            // Evaluated anew each time, with one tap a turn. From page 2 to page 5 the difference
            // is 3, so it taps right until the plane in use is the wanted one and the difference
            // is 0.
            const std::ptrdiff_t pages = pageOf(plane) - pageOf(BKUserData::getCurrentUsePlaneName());
            if (pages != 0)
                tapWidget(pages > 0 ? "btn_right" : "btn_left");
            return pages == 0;
        },
        "turn to the " + plane);
}

void Navigator::upgrade(const std::vector<std::string>& gradeKeys)
{
    tapWidget("btn_upgrade_plane");
    await("UIPlaneUpgrade");
    if (sees("UIGuide")) {
        // The guide allows one attack upgrade and then only the way back.
        tapWidget("btn_upgrade_attack");
    } else {
        // Taps once for each entry, so a key listed twice is upgraded twice. A key without a
        // button makes at() throw.
        for (const std::string& key : gradeKeys)
            tapWidget(kUpgradeButtons.at(key));
    }
    tapWidget("btn_back");
    await("UIHome");
}

} // namespace playtest
