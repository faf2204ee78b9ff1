#include "desktop/Window.h"

#include "desktop/HeldErrors.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92F;
constexpr float kSmallestScale = 0.25F;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// The largest box of the view's proportions in the middle of `space`.
engine::Rect fitView(engine::Size space)
{
    const engine::Size design = engine::winSize();
    const float scale = std::min(space.width / design.width, space.height / design.height);
    const engine::Size view(std::round(design.width * scale), std::round(design.height * scale));
    return {space.centre() - view.centre(), view};
}

/// A pixel for each design pixel where that fits and is not tiny; otherwise as large as fits.
engine::Size initialSize()
{
    const engine::Size design = engine::winSize();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return design;
    const engine::Size space(usable.w, usable.h);
    const engine::Size largest = fitView({space.width * kShareOfDisplay, space.height * kShareOfDisplay}).size();
    const bool designSuits = largest.height >= design.height && largest.height < 1.5F * design.height;
    return designSuits ? design : largest;
}

} // namespace

Window::Video::Video()
{
    // The drivers that find no display each complain in their own words; one line of ours says it better.
    HeldErrors complaints;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        complaints.release(false);
        fail("there is no display to open a window on");
    }
    // Without a display SDL falls back to a driver that shows nothing, which only a caller who asked for it wants.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        complaints.release(false);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window()
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, CHAR_BIT);

    const engine::Size size = initialSize();
    m_window.reset(SDL_CreateWindow("Kestrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.width), static_cast<int>(size.height),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(m_window.get(), static_cast<int>(engine::winSize().width * kSmallestScale),
                             static_cast<int>(engine::winSize().height * kSmallestScale));
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        fail("cannot get an OpenGL ES 2 context");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

engine::Viewport Window::viewport() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    const engine::Rect view = fitView({width, height});
    return {static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
            static_cast<int>(view.height)};
}

engine::Vec2 Window::toDesign(int x, int y) const
{
    // The mouse is measured like the window, which on a high-density display is not in pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const engine::Rect view = fitView({width, height});
    return (engine::Vec2(x, height - y) - view.origin()) * (engine::winSize().height / view.height);
}

} // namespace desktop
