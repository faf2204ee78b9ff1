#pragma once

struct SDL_Window;

namespace playtest {

/// An OpenGL ES 2 context on the software renderer, current on this thread, that needs no display.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    bool isValid() const { return m_context != nullptr; }

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace playtest
