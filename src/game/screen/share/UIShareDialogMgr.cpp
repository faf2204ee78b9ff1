/*
 * Turns a notification into a dialog in two steps: `showShareDialog` notes the item and starts a
 * timer, and `showShareDialogDelay` looks up its points and opens the dialog. It listens only
 * between `onEnter` and `onExit`.
 */
#include "game/screen/share/UIShareDialogMgr.h"

#include "engine/core/Notifications.h"
#include "game/data/Notifications.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/screen/share/ScoreDialog.h"

namespace {

constexpr float kDialogDelay = 1;
constexpr int kDialogZ = 799999;
constexpr int kDialogTag = 1000023;

} // namespace

void UIShareDialogMgr::onEnter()
{
    Layer::onEnter();
    engine::Notifications::observe(this, Notification::kShowShareDialog, &UIShareDialogMgr::showShareDialog);
}

void UIShareDialogMgr::onExit()
{
    Layer::onExit();
    engine::Notifications::stopObserving(this, Notification::kShowShareDialog);
}

int UIShareDialogMgr::getScoreWithItemID(E_SCORE_ITEM item)
{
    const auto index = static_cast<std::size_t>(item);
    // An item beyond the table earns 0 points, and so does a negative one, which the cast turns
    // into a huge index.
    return index < kShareScores.size() ? kShareScores[index] : 0;
}

void UIShareDialogMgr::showShareDialog(int item)
{
    // Each call starts the wait afresh: calls at 0 s and 0.6 s lead to one dialog at 1.6 s.
    unschedule(&UIShareDialogMgr::showShareDialogDelay);
    scheduleOnce(&UIShareDialogMgr::showShareDialogDelay, kDialogDelay);
    m_pendingItem = E_SCORE_ITEM{item};
}

void UIShareDialogMgr::showShareDialogDelay()
{
    addScoreAndShowDialog(getScoreWithItemID(m_pendingItem));
}

void UIShareDialogMgr::addScoreAndShowDialog(int points)
{
    // Stored first, because the dialog reads the total while it is created. The points count even
    // if no dialog can be made.
    BKAddIntegerForKey(SettingKey::kShareScore, points);
    if (ScoreDialog* dialog = ScoreDialog::create())
        addChild(dialog, kDialogZ, kDialogTag);
}
