#pragma once

#include "engine/scene/Scene.h"

#include <cstddef>

/// The first scene: shows the logo while the player's data and the explosion sheets load, then opens the front end.
class LoadingScene : public engine::Scene {
public:
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init();

    /// Sets up the game-wide settings and the progress store, with its defaults on a first run, and logs in to the
    /// host.
    static bool ininGameDate();

private:
    void go_to_home();
    void loadResource();

    std::size_t m_sheetsLoaded = 0;
};
