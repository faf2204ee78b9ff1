/*
 * Drives the game from SDL: a pass waits, empties the event queue, runs the steps that the pacer
 * says are due, then draws and presents once. The left mouse button reaches the dispatcher as one
 * finger in design coordinates, while window events move the runtime in and out of the background.
 * There a pass ends after the events, so nothing is stepped or drawn.
 */
#include "desktop/MainLoop.h"

#include "engine/input/InputDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"

#include <thread>

namespace desktop {
namespace {

using Clock = FramePacer::Clock;
using engine::TouchPhase;

constexpr int kMouseFinger = 0;
/// A signal does not end the wait for an event, so it is looked for this often.
constexpr int kBackgroundPollMilliseconds = 200;

Clock::duration frameInterval()
{
    return std::chrono::round<Clock::duration>(
        std::chrono::duration<double>(engine::Director::shared().getFrameInterval()));
}

engine::Rect setKeyboardOpen(bool open)
{
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    return {};
}

void handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode key = event.keysym.sym;
    // Backspace repeats while it is held; Esc and Enter act once for each press.
    if (key == SDLK_BACKSPACE)
        engine::TextInput::deleteBackward();
    else if (key == SDLK_ESCAPE && !event.repeat)
        engine::InputDispatcher::dispatchBackKey();
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat)
        engine::TextInput::insertText("\n");
}

} // namespace

MainLoop::MainLoop(Window& window, engine::Runtime& runtime)
    : m_window(window)
    , m_runtime(runtime)
    , m_pacer(frameInterval(), Clock::now())
{
    engine::TextInput::setKeyboard(setKeyboardOpen);
}

void MainLoop::run()
{
    while (!m_closed && !m_runtime.hasEnded()) {
        waitForWork();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        if (m_closed || m_runtime.isInBackground())
            continue;
        // A late pass may owe several steps, up to four. A step can end the game, so that is asked
        // again before the next.
        for (int steps = m_pacer.takeDueSteps(Clock::now()); steps > 0 && !m_runtime.hasEnded(); --steps)
            m_runtime.step();
        m_runtime.draw(m_window.viewport());
        m_window.present();
    }
}

void MainLoop::waitForWork()
{
    // Given a null event, SDL leaves what arrived in the queue, for the polling loop in run to
    // take.
    if (m_runtime.isInBackground())
        SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
    else
        std::this_thread::sleep_until(m_pacer.nextStep());
}

void MainLoop::handle(const SDL_Event& event)
{
    // Quit and window events come before the background test, or a minimised game could be neither
    // closed nor restored.
    if (event.type == SDL_QUIT)
        m_closed = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window);
    else if (m_runtime.isInBackground())
        return;
    else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        handleButton(event.button);
    else if (event.type == SDL_MOUSEMOTION)
        touch(TouchPhase::Moved, event.motion.x, event.motion.y);
    else if (event.type == SDL_KEYDOWN)
        handleKey(event.key);
    else if (event.type == SDL_TEXTINPUT)
        engine::TextInput::insertText(event.text.text);
}

void MainLoop::handleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // A release is passed on wherever it happens, so that a drag ending outside the view still
    // lifts the finger; a press must begin inside.
    if (event.state == SDL_RELEASED)
        touch(TouchPhase::Ended, event.x, event.y);
    else if (engine::Rect(engine::Vec2(), engine::winSize()).contains(m_window.toDesign(event.x, event.y)))
        touch(TouchPhase::Began, event.x, event.y);
}

void MainLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        m_runtime.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_runtime.enterForeground();
        // Without this the time spent away would count as owed, and the game would leap by up to
        // four steps.
        m_pacer.restart(Clock::now());
        break;
    default:
        break;
    }
}

void MainLoop::touch(TouchPhase phase, int x, int y)
{
    engine::InputDispatcher::dispatchTouch(phase, kMouseFinger, m_window.toDesign(x, y));
}

} // namespace desktop
