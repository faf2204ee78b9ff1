/*
 * Gives the tests of the display named button positions, access to the running stage's manager and
 * panel, and play(), which goes from the front end to a plane that can be hurt.
 */
#pragma once

#include "game/hud/NormalGamePanel.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/GameTest.h"

/// The game, with the places of the display's buttons and a short way into play.
class StageFixture : public GameTest {
protected:
    static constexpr engine::Vec2 kBombButton{55, 360};
    static constexpr engine::Vec2 kChargeButton{55, 461};
    static constexpr engine::Vec2 kShieldButton{55, 237};
    static constexpr engine::Vec2 kResumeButton{225, 310};

    static GrivoGameMgr& manager() { return *GrivoGameMgr::shareGrivoGameMgr(); }
    // Throws std::bad_cast if the status bar is of another type, and needs a stage to have been
    // entered.
    static NormalGamePanel& panel() { return dynamic_cast<NormalGamePanel&>(*manager().getStatusBar()); }
    static bool shows(std::string_view className) { return !playtest::Sight::ofClass(className).empty(); }

    void play(int sceneId)
    {
        enterStage(sceneId);
        skipIntro();
        plane()->setInvincibleStatus(0);
        step();
    }
};
