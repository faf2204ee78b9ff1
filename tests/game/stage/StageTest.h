#pragma once

#include "game/enemy/EnemyMgr.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/GameTest.h"

class StageTest : public GameTest {
protected:
    static GrivoGameMgr& manager() { return *GrivoGameMgr::shareGrivoGameMgr(); }
    static std::size_t countOf(std::string_view className) { return playtest::Sight::ofClass(className).size(); }

    /// Plays a scene up to where the plane obeys and the opening zoom is over, with no enemies to disturb the test.
    void playQuietly(int sceneId)
    {
        enterStage(sceneId);
        EnemyMgr::shareEnemyMgr()->setGenerateEnemyFlag(false);
        skipIntro();
        wait(2);
    }
};
