#pragma once

#include "engine/scene/Layer.h"

/// The one-time tutorials that lead a new player from the first start to the first upgrade.
enum class e_guide_type { EnterGame = 0, Strengthen = 1, UpgradeGun = 2 };

enum class GuideStatus { NotShown = 0, Due = 1, Done = 2 };

/// Darkens the screen, shows a tip and lifts one widget above the veil, so that only it can be pressed.
class UIGuide : public engine::Layer {
public:
    /// Null for a value that is none of the three guides.
    static UIGuide* create(e_guide_type type);

    static GuideStatus getGuideShowStatus(e_guide_type type);

    /// Does not flush the settings store.
    static void setGuideShowStatus(e_guide_type type, GuideStatus status);
};
