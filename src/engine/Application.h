#pragma once

namespace engine {

/// What a game gives the engine. It is destroyed at exit, after the scenes.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    /// Called once. Starts the first scene; false gives up.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
