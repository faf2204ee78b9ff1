/*
 * Builds the shared pause menu, then hides its shop whatever the stage.
 */
#include "game/hud/SurvivalPatternPausePanel.h"

bool SurvivalPatternPausePanel::init()
{
    if (!UiSettingAndShopping::init())
        return false;
    hideShop();
    return true;
}
