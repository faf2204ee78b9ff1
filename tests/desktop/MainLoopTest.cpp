/*
 * Runs the real main loop over events put into SDL's queue beforehand and compares what the game
 * and its layer wrote into a shared journal. The fixture launches a small game, shows a scene with
 * one probe layer and clears the journal, so a test starts from silence. A test then pushes its
 * events, lets the loop run until the window closes and reads the journal. Since everything is
 * queued before the loop starts, the order of the pushes is the order of the story.
 */
#include "desktop/MainLoop.h"
#include "engine/Probe.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "playtest/harness/OffscreenContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

using testing::ElementsAre;

/// The desktop host on SDL's window-less driver, with a scene that holds one layer which notes what reaches it.
class Host : public testing::Test {
protected:
    // Notes only the changes between background and foreground; these lines carry no layer name,
    // which tells them apart from the probe's.
    struct Game : engine::Application {
        explicit Game(Journal& events)
            : journal(events)
        {
        }
        bool launch() override { return true; }
        void enterBackground() override { journal.emplace_back("background"); }
        void enterForeground() override { journal.emplace_back("foreground"); }
        Journal& journal;
    };

    Host()
    {
        playtest::keepLibrariesLoaded();
        EXPECT_TRUE(engine::Files::setWritablePath(m_data));
        runtime.launch(std::make_unique<Game>(journal));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        layer->listenForTouches(0, true);
        layer->setKeypadEnabled(true);
        engine::Director::shared().replaceScene(scene);
        runtime.step();
        // Drops whatever the launch and the first frame noted, so the tests can compare the whole
        // journal.
        journal.clear();
    }
    ~Host() override { std::filesystem::remove_all(m_data); }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    // SDL marks the key events of a held key with a non-zero repeat, which is how a test tells a
    // fresh press from a held one.
    static void pushKey(SDL_Keycode key, bool repeat)
    {
        SDL_Event event{SDL_KEYDOWN};
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        push(event);
    }
    static void pushButton(Uint32 type, Uint8 button, int x, int y)
    {
        // The braces set the first member of the event union, its type; the button fields follow
        // by hand.
        SDL_Event event{type};
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }
    static void pushMotion(int x, int y)
    {
        SDL_Event event{SDL_MOUSEMOTION};
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }
    static void pushWindow(SDL_WindowEventID change)
    {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = change;
        push(event);
    }
    /// Runs the host over what was pushed, ending with the window closed.
    void runUntilClosed()
    {
        // The queue is first in, first out, so the quit comes after all that the test pushed and
        // the loop handles those events first.
        push(SDL_Event{SDL_QUIT});
        desktop::MainLoop(window, runtime).run();
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string m_data = std::filesystem::temp_directory_path() / ("kestrix-host-" + std::to_string(::getpid()));
    // Members are initialised in the order they are declared, so this must stay above the window:
    // SDL reads the variable when its video part starts.
    bool m_offscreen = ::setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0;
    // Must stay above the layer, which keeps a reference to it and still notes its own
    // destruction.
    Journal journal;
    desktop::Window window;
    engine::Runtime runtime{{std::filesystem::current_path(), [] { return true; }}};
    engine::RefPtr<TouchProbe> layer{engine::make<TouchProbe>(journal, "layer")};
};

TEST_F(Host, TheMouseIsOneFingerAndEscIsTheBackKeyOnce)
{
    int width = 0;
    int height = 0;
    // The points are taken as fractions of the real window size, so they lie inside it whatever
    // that size is.
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    pushKey(SDLK_ESCAPE, false);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, true);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, width / 2, height / 2);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, width / 2, height / 2);
    pushMotion(width / 3, height / 3);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, width / 3, height / 3);
    runUntilClosed();
    // Three Escape events give one back, as two are repeats, and the right button leaves no line
    // at all.
    EXPECT_THAT(journal, ElementsAre("layer back", "layer called", "layer moved", "layer ended"));
}

TEST_F(Host, MinimisingIsTheBackgroundWhereInputIsIgnored)
{
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushKey(SDLK_ESCAPE, false);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushKey(SDLK_ESCAPE, false);
    runUntilClosed();
    // The Escape and the click between minimising and restoring leave no trace; only the Escape
    // after the return is heard.
    EXPECT_THAT(journal, ElementsAre("background", "foreground", "layer back"));
}

TEST_F(Host, ASignalToStopClosesTheWindow)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction handling {};
        // A null new action changes nothing and only reads the handler in force.
        ASSERT_EQ(::sigaction(signal, nullptr, &handling), 0);
        // The video driver turns the signal into a request to quit, unless whoever started us asked to ignore it.
        if (handling.sa_handler == SIG_IGN || handling.sa_handler == SIG_DFL)
            GTEST_SKIP() << "the signal is ignored here";
        // raise returns after the handler has run, so its effect is in place before the loop
        // starts.
        ASSERT_EQ(std::raise(signal), 0);
        // No quit event is pushed here, unlike in runUntilClosed, so the loop's return is itself
        // the check: without a reaction to the signal the test would hang.
        desktop::MainLoop(window, runtime).run();
    }
}

} // namespace
