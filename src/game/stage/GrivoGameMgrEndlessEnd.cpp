/*
 * Closes an endless run in one pass: the time becomes a distance, which is stored if it beats the
 * best and entered in the ranking, and the result dialog opens before the run is marked over and
 * its coins and items are cleared.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Settings.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/screen/ranking/GameRanking.h"
#include "game/screen/result/ChallengeDialog.h"
#include "game/stage/StageLayout.h"
#include "game/stage/StageTable.h"

namespace {

void recordEndlessRun(int distance)
{
    save_life_achieve(distance);
    BKSetIntegerForKey(GameRanking::kEndlessRowKey,
                       get_current_player_ranking_idx(GameRanking::getRankingDatas(GameRanking::kEndlessListKey)));
    engine::Settings::flush();
    replace_current_user_and_save(GameRanking::kEndlessListKey);
}

} // namespace

void GrivoGameMgr::endEndlessRun()
{
    // Part seconds are dropped first: 59.9 counts as 59.
    const int distance = static_cast<int>(m_run.time) * kEndlessDistancePerSecond;
    const int best = BKGetIntegerForKey(SettingKey::kEndlessBestScore);
    if (distance > best)
        BKSetIntegerForKey(SettingKey::kEndlessBestScore, distance);
    recordEndlessRun(distance);
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Player);

    if (ChallengeDialog* dialog = ChallengeDialog::create()) {
        dialog->setNum(distance, best);
        // Both callbacks hold a bare this, so the dialog must not outlive the manager it is added
        // to.
        dialog->setBtnAgainCallBack([this] { onChallengeDialogBtnAgain(); });
        dialog->setBtnCloseCallBack([this] { onChallengeDialogBtnClose(); });
        addChild(dialog, StageZ::EndlessResult);
    }
    m_run.over = true;
    SetPlayerCoin(0);
    ItemSystem::shareItemSystem()->clearItems(ITEM_KIND_ALL);
}
