/*
 * Decides, from one stored number, whether a player sees the welcome dialog. If so, the dialog
 * drops in and its callback leads to the home screen; if not, the screen schedules that same
 * request for itself.
 */
#include "game/screen/UIFirstDialog.h"

#include "engine/action/Actions.h"
#include "game/data/DesignSize.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/screen/FrontScreen.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiFirstTimeInGameDialog.h"

namespace {

constexpr const char* kWelcomeKey = "has_show_first_play_dialog";
constexpr int kWelcomeShown = 1;
constexpr int kWelcomeNeverShown = 2;

constexpr engine::Vec2 kDropFrom{0, kDesignHeight};
constexpr engine::Vec2 kDropTo{0, -100};
constexpr float kDropTime = 1;
constexpr int kDialogZ = 30000;

} // namespace

bool UIFirstDialog::init()
{
    // `kWelcomeNeverShown` is also the default, so a missing key counts as a new player. Once 1 is
    // stored, later starts skip the dialog.
    if (BKGetIntegerForKey(kWelcomeKey, kWelcomeNeverShown) == kWelcomeNeverShown) {
        showDialogFirstPlay();
        BKSetIntegerForKey(kWelcomeKey, kWelcomeShown);
    } else {
        // The switcher is building this screen, and takes no request until it has finished.
        scheduleOnce(&UIFirstDialog::goto_homepage_delay);
    }
    return true;
}

void UIFirstDialog::showDialogFirstPlay()
{
    auto* dialog = UiFirstTimeInGameDialog::create([] { requestScreen(ESceneControlID::Home); });
    // The dialog has to start at `kDropFrom`, a full design height up, for the bounce to have a
    // distance to fall.
    addAt(*this, dialog, kDropFrom, kDialogZ);
    dialog->runAction(engine::ease(engine::Ease::BounceOut, engine::moveTo(kDropTime, kDropTo)));
}

void UIFirstDialog::goto_homepage_delay()
{
    requestScreen(ESceneControlID::Home);
}
