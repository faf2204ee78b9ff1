#pragma once

#include "game/hud/UiSettingAndShopping.h"

/// The pause menu of the endless mode: it has no shop, leaves the plane as it is, and records nothing of a run that
/// is abandoned.
class SurvivalPatternPausePanel : public UiSettingAndShopping {
public:
    static SurvivalPatternPausePanel* create() { return engine::create<SurvivalPatternPausePanel>(); }
    bool init();

protected:
    void refitPlane() override {}
    void abandonRun() override {}
};
