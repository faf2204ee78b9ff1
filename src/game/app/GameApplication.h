#pragma once

#include "engine/Application.h"

/// The one object through which the engine hands control to the game. Its destructor saves and tears the game down.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};
