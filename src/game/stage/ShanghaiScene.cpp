/*
 * Hands a guild layer to the shared game manager in scene 0 alone, once the base class has built
 * the stage. Other scenes get the base stage unchanged.
 */
#include "game/stage/ShanghaiScene.h"

#include "game/hud/BKGameGuildLayer.h"
#include "game/stage/GrivoGameMgr.h"

ShanghaiScene::ShanghaiScene()
    : KestrixScene({.name = "ShanghaiScene",
                    .managerZ = 0,
                    .progressLog = "loading res {:f} --------",
                    .onceEvent = "IN_SCENE_PLAYER",
                    .onceKey = "sended_msg_IN_SCENE_PLAYER"})
{
}

void ShanghaiScene::buildStage()
{
    KestrixScene::buildStage();
    if (sceneId() == 0)
        GrivoGameMgr::shareGrivoGameMgr()->AddGuildLayer(BKGameGuildLayer::create());
}
