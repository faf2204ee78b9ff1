#pragma once

#include "engine/scene/Layer.h"
#include "game/screen/ESceneControlID.h"

/// Asks the screen switcher for a screen.
void requestScreen(ESceneControlID id);

/// Writes the progress store and the settings store. A purchase or a reward usually has one half in each, so a
/// process that ended with only one of them saved would lose the goods or give them away.
void saveProgress();

/// What the front-end screens share: the back key leads home, and labels follow the coin total.
class FrontScreen : public engine::Layer {
public:
    void keyBackClicked() override;
    void onExit() override;

protected:
    /// Enables the back key a second from now, unless the screen is left before.
    void enableKeypadSoon();

    /// Until the screen is left, calls `refreshCoins` once `delay` seconds after the last of a burst of changes.
    void observeCoins(float delay);
    virtual void refreshCoins() {}

private:
    void delay_for_enabled_keypad();
    void on_coin_change();
    void update_label_delay();

    float m_coinDelay = 0;
};
