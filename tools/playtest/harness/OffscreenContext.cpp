#include "playtest/harness/OffscreenContext.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace playtest {

void keepLibrariesLoaded()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace playtest

#if defined(__SANITIZE_ADDRESS__)
// Glibc leaves the dynamic-TLS slot of an unloaded library in a state that this compiler's leak checker reads as a
// range from a near-null address, and its tracer then crashes at exit instead of reporting. Without the interception
// it skips the blocks of dynamically loaded libraries only; the program's own thread-local data is static TLS, which
// it still scans.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker's name
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

#if defined(__SANITIZE_THREAD__)
// The software renderer's worker threads wait on its fences partly through futexes that the thread checker cannot
// see, so it takes the driver's own fences for races. No frame of ours runs inside the driver.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker's name
extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n";
}
#endif

namespace playtest {

OffscreenContext::OffscreenContext()
{
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", SDL_FALSE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        m_window = SDL_CreateWindow("playtest", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (m_window)
        m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
        engine::logError("No OpenGL ES 2 context without a display: {}", SDL_GetError());
    keepLibrariesLoaded();
}

OffscreenContext::~OffscreenContext()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_VideoQuit();
}

} // namespace playtest
