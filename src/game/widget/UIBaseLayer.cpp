/*
 * Gives the layer its two children as soon as it is initialised, with the achievement pop-ups one
 * z-step above the share dialog.
 */
#include "game/widget/UIBaseLayer.h"

#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/share/UIShareDialogMgr.h"

namespace {

constexpr int kShareZ = 900002;
constexpr int kAchievementZ = 900003;
constexpr int kAchievementTag = 800000;

} // namespace

bool UIBaseLayer::init()
{
    addChild(UIShareDialogMgr::create(), kShareZ);
    addChild(UIAchievementMgr::create(), kAchievementZ, kAchievementTag);
    return true;
}
