/*
 * Turns a scene id into a running scene: the id is reduced to a stage number, that number picks a
 * map factory from a table, and the director swaps the new scene in before the id is recorded in
 * KestrixGamer. Campaign progress is a search for the first unfinished stage. When that search
 * finds none, control passes to the leaderboard step, which stores the player's row and requests
 * the ranking screen.
 */
#include "game/screen/UiTrans.h"

#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "game/app/KestrixGamer.h"
#include "game/data/SceneId.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/stage/EgyptScene.h"
#include "game/stage/NanjiScene.h"
#include "game/stage/NewDelhiScene.h"
#include "game/stage/OceanScene.h"
#include "game/stage/ShanghaiScene.h"
#include "game/stage/TibetScene.h"

#include <array>

namespace {

using SceneFactory = engine::Scene* (*)();

// Indexed by stage number, so the order of the entries is the order of the stages. Maps repeat:
// stages 0, 9 and 12 all use Shanghai. If kStageCount grew without new entries here, the array
// would still compile and end in null factories.
constexpr std::array<SceneFactory, SceneId::kStageCount> kMapOfStage{
    ShanghaiScene::scene, OceanScene::scene,    TibetScene::scene,    NewDelhiScene::scene, EgyptScene::scene,
    NanjiScene::scene,    TibetScene::scene,    EgyptScene::scene,    NanjiScene::scene,    ShanghaiScene::scene,
    EgyptScene::scene,    NewDelhiScene::scene, ShanghaiScene::scene, NanjiScene::scene,    EgyptScene::scene,
    NewDelhiScene::scene, EgyptScene::scene,    OceanScene::scene,
};

} // namespace

UiTrans* UiTrans::shareUiTrans()
{
    static UiTrans m_UiTrans;
    return &m_UiTrans;
}

void UiTrans::TransScene(int id)
{
    if (SceneId::isCampaign(id) || SceneId::isBossMode(id))
        engine::Director::shared().replaceScene(kMapOfStage[SceneId::stageOf(id)]());
    // In time for the new stage, which reads the id only when it starts loading.
    KestrixGamer::shareKestrixGamer()->m_sceneId = id;
}

void UiTrans::TransSceneMode()
{
    // The loop index is passed on as a scene id, so campaign ids have to equal their stage
    // numbers, counted from 0.
    for (int stage = 0; stage < SceneId::kStageCount; ++stage) {
        if (!QvtIsSceneFinished(stage)) {
            TransScene(stage);
            return;
        }
    }
    FlushRanking();
}

void UiTrans::TransBossMode(int id)
{
    TransScene(id);
}

void UiTrans::FlushRanking()
{
    // A negative index means the player has no row. The row stored earlier is then left as it was.
    const int row = get_current_player_ranking_idx(GameRanking::getRankingDatas(GameRanking::kStageListKey));
    if (row >= 0) {
        BKSetIntegerForKey(GameRanking::kStageRowKey, row);
        engine::Settings::flush();
    }
    if (QvtGetNickName())
        replace_current_user_and_save(GameRanking::kStageListKey);
    requestScreen(ESceneControlID::StageRanking);
}
