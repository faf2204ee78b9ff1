/*
 * Shows a boss gate's time beside its best and leads on from there. `init` loads the view through
 * the virtual `initView`, so a subclass can bring another layout and still share `loadLayout` with
 * its two buttons. The game manager's current scene decides both which best time is read and which
 * boss comes next.
 */
#include "game/screen/result/UIBossRanking.h"

#include "engine/core/Settings.h"
#include "game/data/SceneId.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/LayoutAccess.h"
#include "game/screen/UiTrans.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/GrivoGameMgr.h"

#include <fmt/core.h>

namespace {

constexpr int kNeverBeaten = -1;

} // namespace

bool UIBossRanking::init()
{
    if (!initView())
        return false;
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_ALL_BOSSES);
    return true;
}

bool UIBossRanking::initView()
{
    return loadLayout("UIBossRanking_1.json");
}

bool UIBossRanking::loadLayout(const char* file)
{
    m_layout = addModalLayout(*this, file);
    if (!m_layout)
        return false;
    bindZoomingTap(*m_layout, "Button_jixutiaozhan", [this] { on_btn_jixutiaozhan(); });
    bindZoomingTap(*m_layout, "Button_close", [this] { on_btn_close(); });
    return true;
}

void UIBossRanking::setNum(int seconds)
{
    const std::string key = fmt::format("boss_ranking_{}", GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene());
    int best = BKGetIntegerForKey(key.c_str(), kNeverBeaten);
    // Less is better, and an equal time is not stored again: against a best of 80, a run of 75 is
    // saved and one of 90 is only shown.
    if (best == kNeverBeaten || seconds < best) {
        best = seconds;
        BKSetIntegerForKey(key.c_str(), best);
        engine::Settings::flush();
    }
    setNumber(*m_layout, "Label_current", seconds);
    setNumber(*m_layout, "Label_best", best);
}

void UIBossRanking::on_btn_jixutiaozhan()
{
    const int next = GrivoGameMgr::shareGrivoGameMgr()->GetCurrentScene() + 1;
    // Stages count from 0, so with three passed the boss of stage 3 is open, while that of stage 4
    // sends the player to the boss selection.
    if (SceneId::isBossMode(next) && SceneId::stageOf(next) <= BKUserData::getScenePassCount())
        UiTrans::shareUiTrans()->TransBossMode(next);
    else
        requestScreen(ESceneControlID::BossSelect);
    removeFromParent();
}

void UIBossRanking::on_btn_close()
{
    requestScreen(ESceneControlID::Home);
    removeFromParent();
}
