/*
 * Turns a notification about a reached achievement into a pop-up banner. The notification restarts
 * a short timer and stores the achievement; when the timer fires, a banner is created in a free
 * slot and given an action chain that waits, slides in, rests, slides out and removes it. Slots
 * are kept in the banners' tags, so the list of children is the sole record of which ones are
 * taken.
 */
#include "game/screen/achievement/UIAchievementMgr.h"

#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "game/data/DesignSize.h"
#include "game/data/Notifications.h"
#include "game/screen/achievement/AchieveDialog.h"

#include <algorithm>

namespace {

constexpr float kGatherTime = 0.2F;
constexpr int kPopUpZ = 800000;
constexpr int kFirstPopUpTag = 800001;
constexpr int kSlotCount = 9;
constexpr float kSlotPitch = 100;

constexpr float kWaitPerSlot = 0.5F;
constexpr float kExtraWait = 0.3F;
constexpr float kSlideTime = 0.3F;
constexpr float kRestTime = 2.6F;

// Waits longer and stops lower for a higher slot, so stacked banners arrive one after another.
// Slot 2 waits 3 * 0.5 + 0.3 = 1.8 seconds and stops 200 below the first. The banner comes in from
// below the screen and leaves over its top.
engine::Action* flyThrough(int slot)
{
    const auto depth = static_cast<float>(slot);
    return engine::sequence(engine::place({0, -kDesignHeight}), engine::delay((depth + 1) * kWaitPerSlot + kExtraWait),
                            engine::show(), engine::call(AchieveDialog::playSound),
                            engine::moveTo(kSlideTime, {0, -kSlotPitch * depth}), engine::delay(kRestTime),
                            engine::moveTo(kSlideTime, {0, kDesignHeight}), engine::removeSelf());
}

} // namespace

void UIAchievementMgr::onEnter()
{
    Layer::onEnter();
    engine::Notifications::observe(this, Notification::kShowAchievementDialog, &UIAchievementMgr::showDialog);
}

void UIAchievementMgr::onExit()
{
    Layer::onExit();
    engine::Notifications::stopObserving(this, Notification::kShowAchievementDialog);
    removeAllChildren();
}

void UIAchievementMgr::showDialog(int achievement)
{
    // Cancelling the running timer makes a burst of notifications end in one banner, for the last
    // achievement stored.
    unschedule(&UIAchievementMgr::showDialogDelay);
    scheduleOnce(&UIAchievementMgr::showDialogDelay, kGatherTime);
    m_pending = E_ACHIEVEMENT{achievement};
}

// The slot under the lowest pop-up that is still there.
int UIAchievementMgr::freeSlot() const
{
    int slot = 0;
    // Gaps are not filled: with slots 0 and 2 taken, the result is 3. With no banner left it is 0.
    for (const engine::Node* popUp : getChildren()) {
        const int taken = popUp->getTag() - kFirstPopUpTag;
        if (taken < kSlotCount)
            slot = std::max(slot, taken + 1);
    }
    return slot;
}

void UIAchievementMgr::showDialogDelay()
{
    const int slot = freeSlot();
    AchieveDialog* popUp = AchieveDialog::create();
    popUp->reset(m_pending);
    // Hidden until the action chain has placed it below the screen and its wait is over. It
    // already holds its slot during that time, because the tag is set when it is added.
    popUp->setVisible(false);
    addChild(popUp, kPopUpZ, kFirstPopUpTag + slot);
    popUp->runAction(flyThrough(slot));
}
