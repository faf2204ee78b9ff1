/*
 * Lays dark water and waves before the base class builds its stage. The waves' speed of 85 matches
 * the South Pole's layer in the stage table.
 */
#include "game/stage/NanjiScene.h"

#include "game/stage/StageLayout.h"
#include "game/stage/WaveLayer.h"

void NanjiScene::buildStage()
{
    constexpr float kIceSpeed = 85;

    addChild(engine::ColorLayer::create(kDarkSea), 0);
    if (WaveLayer* waves = WaveLayer::create()) {
        waves->setMoveSpeed(kIceSpeed);
        waves->startMove();
        addChild(waves, 0);
    }
    KestrixScene::buildStage();
}
