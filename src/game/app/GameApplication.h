#pragma once

#include "engine/core/Application.h"

/// The one object through which the engine hands control to the game. Its destructor saves and tears the game down.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
