#pragma once

#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>

namespace desktop {

/// A resizable window with an OpenGL ES 2 context, which holds the game's view at its own proportions.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no context to be had.
    Window();

    /// Where the view lies in the frame buffer.
    engine::Viewport viewport() const;
    /// From a mouse position to design pixels. The result may lie outside the view.
    engine::Vec2 toDesign(int x, int y) const;
    void present() { SDL_GL_SwapWindow(m_window.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> m_context{nullptr, SDL_GL_DeleteContext};
};

} // namespace desktop
