/*
 * Drives the game from launch to a playable stage by stepping the harness until an expected state
 * shows up. The waits all go through require, so a stalled game ends in an exception that names
 * the step. Saved values are changed after waitForSaves and before enterStage, which reads the
 * current plane from them; skipIntro comes last, once a plane exists.
 */
#include "playtest/session/Session.h"

#include "engine/scene/Director.h"
#include "game/app/GameApplication.h"
#include "game/app/KestrixGamer.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/player/PlayerBase.h"
#include "game/screen/UiTrans.h"
#include "game/stage/ChallengeScene.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/harness/Sight.h"

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {
namespace {

constexpr double kPatienceSeconds = 120;
constexpr double kSavesReadSeconds = 0.1;
constexpr int kGuideDone = 2;
constexpr int kSkipButtonTag = 110;
constexpr engine::Vec2 kClearOfButtons(320, 600);

GrivoGameMgr& manager()
{
    return *GrivoGameMgr::shareGrivoGameMgr();
}

} // namespace

Session::Session(const Options& options)
    : Harness(options)
{
    if (!runtime().launch(std::make_unique<GameApplication>()))
        throw std::runtime_error("the game did not launch");
    step();
}

void Session::waitForSaves()
{
    // Counts frames instead of asking the game: at 60 frames per second, frame() has to pass 6.
    require([this] { return frame() > kSavesReadSeconds * kFramesPerSecond; }, "read its saves");
}

void Session::skipFirstRun()
{
    waitForSaves();
    markFirstRunSeen();
}

// Does no waiting of its own, so the saves must have been read before a direct call.
void Session::markFirstRunSeen()
{
    BKSetIntegerForKey("has_show_first_play_dialog", 1);
    for (const char* guide : {"guide_show_enter_game", "guide_show_strengthen", "guide_show_upgrade_gun"})
        BKSetIntegerForKey(guide, kGuideDone);
}

void Session::waitForFrontEnd()
{
    require([] { return Sight::ofClass("LoadingScene").empty(); }, "finish loading");
}

void Session::enterStage(int sceneId)
{
    waitForFrontEnd();
    // Nothing here dismisses the dialog; if it stays up, the wait runs out and throws.
    require([] { return Sight::ofClass("UIFirstDialog").empty(); }, "leave the first-run screen");
    KestrixGamer::shareKestrixGamer()->m_planeId = BKGetIntegerForKey(SettingKey::kCurrentPlane, PlaneType::kP40);
    if (SceneId::isEndless(sceneId))
        engine::Director::shared().replaceScene(ChallengeScene::scene());
    else
        UiTrans::shareUiTrans()->TransScene(sceneId);
    step();
    require([] { return plane() != nullptr; }, "load the stage");
}

void Session::skipIntro()
{
    require(
        [this] {
            // Tested before the tap, so no further tap is sent once the plane can be steered.
            if (plane() && manager().isPlaying() && !plane()->isfreezed())
                return true;
            const Sight::Nodes skip = Sight::tagged(kSkipButtonTag);
            // Without a skip button on screen, the tap lands on a fixed point instead.
            tap(skip.empty() ? kClearOfButtons : Sight::centreOf(*skip.front()));
            return false;
        },
        "finish the stage's intro");
}

PlayerBase* Session::plane()
{
    return manager().GetPlayerHandle(0);
}

// `what` completes the message as a verb phrase: "load the stage" gives "the game did not load the
// stage within".
void Session::require(const std::function<bool()>& condition, std::string_view what)
{
    if (!waitUntil(condition, kPatienceSeconds))
        throw std::runtime_error(fmt::format("the game did not {} within {} s", what, kPatienceSeconds));
}

} // namespace playtest
