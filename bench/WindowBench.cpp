// window_bench SCENE: the desktop host in a real window and in real time. It launches, flies the whole scene with a
// plane that cannot die and uses every weapon, and is then minimised.
#include "desktop/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "game/app/GameApplication.h"
#include "game/data/ItemNames.h"
#include "game/data/user/BKUserData.h"
#include "game/player/PlayerBase.h"
#include "game/screen/UiTrans.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/harness/Sight.h"
#include "playtest/session/Session.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using engine::TouchPhase;
using playtest::kFramesPerSecond;

constexpr int kFramesBetweenLooks = 15;
constexpr int kFramesBetweenWeapons = 25 * kFramesPerSecond;
constexpr int kGunGrade = 5;
constexpr engine::Vec2 kSweepCentre(320, 200);
constexpr float kSweepWidth = 200;
constexpr std::chrono::seconds kMinimisedTime(5);

const Clock::time_point kProcessStart = Clock::now();
bool fighting = false;
std::vector<double> gaps;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void pushEvent(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void touch(TouchPhase phase, engine::Vec2 point)
{
    engine::InputDispatcher::dispatchTouch(phase, 0, point);
}

class Driver : public engine::Node {
public:
    explicit Driver(int sceneId)
        : m_sceneId(sceneId)
    {
        scheduleUpdate();
    }

    void update(float /*dt*/) override
    {
        ++m_frame;
        (this->*m_phase)();
    }

private:
    static bool sees(std::string_view name) { return playtest::Sight::classes().contains(name); }

    void awaitHome()
    {
        playtest::Session::markFirstRunSeen();
        if (!sees("UIHome"))
            return;
        fmt::print("launch to the home screen: {:.0f} ms\n", millisecondsBetween(kProcessStart, Clock::now()));
        BKUserData::setCurrentUsePlane(ItemName::kBf109);
        UiTrans::shareUiTrans()->TransScene(m_sceneId);
        m_phase = &Driver::tapThroughIntro;
    }

    void tapThroughIntro()
    {
        PlayerBase* plane = playtest::Session::plane();
        if (!plane || m_frame % kFramesBetweenLooks != 0)
            return;
        touch(TouchPhase::Began, kSweepCentre);
        if (!GrivoGameMgr::shareGrivoGameMgr()->isPlaying() || plane->isfreezed()) {
            touch(TouchPhase::Ended, kSweepCentre);
            return;
        }
        plane->setMgGrade(kGunGrade);
        fighting = true;
        m_phase = &Driver::fight;
    }

    void fight()
    {
        PlayerBase& plane = *playtest::Session::plane();
        plane.recoverBlood();
        touch(TouchPhase::Moved,
              kSweepCentre + engine::Vec2(kSweepWidth * std::sin(static_cast<float>(m_frame) / kFramesPerSecond), 0));
        if (m_frame % kFramesBetweenWeapons == 0)
            plane.startPower();
        if (m_frame % (4 * kFramesBetweenWeapons) == kFramesBetweenWeapons / 2)
            GrivoGameMgr::shareGrivoGameMgr()->PlayerBBFire();
        if (m_frame % kFramesBetweenLooks == 0 && (sees("UiAchieveP1") || sees("UIBossRanking"))) {
            fighting = false;
            unscheduleUpdate();
            minimise();
        }
    }

    void minimise()
    {
        pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        m_watcher = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::clock_t start = std::clock();
            std::this_thread::sleep_for(kMinimisedTime);
            const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            fmt::print("minimised: {:.2f} % of a core\n", 100 * seconds / kMinimisedTime.count());
            pushEvent(SDL_QUIT);
        });
    }

    int m_sceneId;
    int m_frame = 0;
    void (Driver::*m_phase)() = &Driver::awaitHome;
    std::jthread m_watcher;
};

void report()
{
    const double seconds = std::accumulate(gaps.begin(), gaps.end(), 0.0) / 1000;
    std::ranges::sort(gaps);
    fmt::print("fight: {:.0f} s at {:.1f} frames a second; gap: 99th percentile {:.1f} ms, longest {:.1f} ms\n",
               seconds, static_cast<double>(gaps.size()) / seconds, gaps.at(gaps.size() * 99 / 100), gaps.back());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak memory: {} MB\n", usage.ru_maxrss / 1024);
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker's names
extern "C" void __real_SDL_GL_SwapWindow(SDL_Window* window);

extern "C" void __wrap_SDL_GL_SwapWindow(SDL_Window* window)
{
    static Clock::time_point last;
    __real_SDL_GL_SwapWindow(window);
    const Clock::time_point now = Clock::now();
    if (fighting)
        gaps.push_back(millisecondsBetween(last, now));
    last = now;
}
// NOLINTEND(bugprone-reserved-identifier)

int main(int argc, char** argv)
try {
    const playtest::TemporaryDirectory saves;
    engine::Files::setWritablePath(saves.path());
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            fmt::print(stderr, "error: {}\n", line);
    });

    desktop::Window window;
    engine::Runtime runtime({playtest::builtResourceDirectory(), [] { return true; }});
    engine::Audio::open();
    runtime.launch(std::make_unique<GameApplication>());
    engine::Director::shared().overlay()->addChild(engine::make<Driver>(argc > 1 ? std::stoi(argv[1]) : 1));
    desktop::MainLoop(window, runtime).run();
    report();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
