#pragma once

#include "desktop/FramePacer.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"
#include "engine/input/Touch.h"

namespace desktop {

/// Stands in for the phone: the left mouse button is a finger, Esc the back key, minimising the background.
class MainLoop {
public:
    /// The game must have been launched.
    MainLoop(Window& window, engine::Runtime& runtime);

    /// Returns when the game ends, the window is closed, or the process is told to stop.
    void run();

private:
    void waitForWork();
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void touch(engine::TouchPhase phase, int x, int y);

    Window& m_window;
    engine::Runtime& m_runtime;
    FramePacer m_pacer;
    bool m_closed = false;
};

} // namespace desktop
