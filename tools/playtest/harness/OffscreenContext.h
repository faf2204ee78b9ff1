#pragma once

struct SDL_Window;

namespace playtest {

/// Keeps every library that is loaded now to the end of the process. A GL driver that is unloaded takes with it the
/// pointers to its caches, which the leak check would then report.
void keepLibrariesLoaded();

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
