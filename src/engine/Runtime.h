#pragma once

#include "engine/Application.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The engine as a host sees it: one exists for the length of the run. The host feeds input to `InputDispatcher`
/// and `TextInput`, steps, and draws when it likes. The destructor is the exit teardown.
class Runtime {
public:
    struct Options {
        std::string resourceDirectory;
        /// Gives the thread a GL context, which must outlive the runtime. Called when one is first needed.
        std::function<bool()> makeContext;
    };

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// `Files::setWritablePath` must have succeeded. False when the application gave up.
    bool launch(std::unique_ptr<Application> application);

    /// Advances the game by one frame interval.
    void step();
    /// Draws into the bound frame buffer, and changes no game state.
    void draw(const Viewport& viewport);

    /// Each does nothing when the game is there already. Touches that are down are cancelled.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }
    /// Whether the game has asked to end.
    bool hasEnded() const;

private:
    std::unique_ptr<Application> m_application;
    bool m_inBackground = false;
};

} // namespace engine
