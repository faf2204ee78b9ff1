/*
 * Sets up the shared board for the endless list, with scores in km and a left arrow to the stage
 * board; `initBoard` must succeed before `list()` is read.
 */
#include "game/screen/ranking/RankingListLife.h"

namespace {

constexpr float kNicknameDelay = 1;

} // namespace

bool RankingListLife::init()
{
    constexpr Style kStyle{
        .layout = "UIRingkingLife_1.json",
        .listKey = GameRanking::kEndlessListKey,
        .playerRowKey = GameRanking::kEndlessRowKey,
        .scoreUnit = " km",
        .markerDrop = 0,
        .arrowToOther = ArrowSide::Left,
        .otherBoard = ESceneControlID::StageRanking,
    };
    if (!initBoard(kStyle))
        return false;
    askForNameIfAnonymous(list(), kNicknameDelay);
    return true;
}
