/*
 * Swaps in the layout for a lost gate, adds an upgrade button and makes the continue button replay
 * the current scene instead of moving to the next. The inherited `init` reaches `initView` through
 * the virtual call.
 */
#include "game/screen/result/UIBossRankingFailed.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/UiTrans.h"
#include "game/stage/GrivoGameMgr.h"

bool UIBossRankingFailed::initView()
{
    if (!loadLayout("UIBossRanking_2.json"))
        return false;
    if (auto* upgrade = m_layout->find<engine::Button>("btn_go_to_upgrade")) {
        upgrade->setPressedActionEnabled(true);
        // Unlike other buttons, this one acts as soon as it is pressed.
        upgrade->setTouchListener(
            [](engine::Widget&, engine::TouchEvent) { requestScreen(ESceneControlID::PlaneUpgrade); });
    }
    return true;
}

void UIBossRankingFailed::on_btn_jixutiaozhan()
{
    UiTrans::shareUiTrans()->TransBossMode(GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene());
    removeFromParent();
}
