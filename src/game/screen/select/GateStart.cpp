/*
 * Checks the plane before a gate and sets up the game state for it. The caller starts the gate
 * itself when `showStrengthenDialog` returns false; otherwise the dialog holds `start`.
 * `prepareGate` belongs before the change of scene.
 */
#include "game/screen/select/GateStart.h"

#include "game/app/KestrixGamer.h"
#include "game/data/ItemNames.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/FrontScreen.h"
#include "game/screen/select/UIStrengthenDialog.h"
#include "game/widget/Scenery.h"

namespace {

constexpr engine::Vec2 kDialogPosition{0, -100};
constexpr int kDialogZ = 200001;

} // namespace

bool showStrengthenDialog(engine::Node& screen, int sceneId, std::function<void()> start)
{
    const BKUserData& user = *BKUserData::shareBKUserData();
    const int power = user.getCurrentUserPlaneFight();
    const int needed = GameConfig::shareGameConfig()->getConfigGate()->getConfigGateInfoByID(sceneId)->needPower;
    if (power >= needed)
        return false;

    const std::string plane = BKUserData::getCurrentUsePlaneName();
    // The attack grade alone decides the advice: upgrade while it is below the plane's maximum,
    // otherwise buy another plane.
    const bool canUpgrade =
        user.getPlanePropertyGrade(plane, GradeKey::kAttack) < BKUserData::getMaxGradeByPlaneName(plane);
    using Advice = UIStrengthenDialog::Advice;
    auto* dialog = UIStrengthenDialog::creteUIDialog(needed, power, canUpgrade ? Advice::Upgrade : Advice::BuyPlane);
    // Without a dialog nothing would call `start`, so the caller is told to go ahead.
    if (!dialog)
        return false;

    dialog->setCallBack(std::move(start), {}, [] { requestScreen(ESceneControlID::PlaneUpgrade); });
    addAt(screen, dialog, kDialogPosition, kDialogZ);
    return true;
}

void prepareGate(int sceneId)
{
    const int stage = SceneId::stageOf(sceneId);
    // The reset comes first, so no later stage stays finished. Stage 7 then marks 0 to 6 and gets
    // grade 7 / 6 = 1.
    QvtResetScene();
    for (int earlier = 0; earlier < stage; ++earlier)
        QvtFinishedScene(earlier);

    KestrixGamer& gamer = *KestrixGamer::shareKestrixGamer();
    gamer.SetGameGrade(stage / kStagesPerGrade);
    gamer.m_sceneId = sceneId;
}
