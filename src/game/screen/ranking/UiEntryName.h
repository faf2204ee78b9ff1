#pragma once

#include "game/widget/ModalLayer.h"

class TextFieldTTFActionLayer;

/// The screen on which the player types the name for the leaderboards.
class UiEntryName : public ModalLayer {
public:
    static UiEntryName* create() { return engine::create<UiEntryName>(); }
    bool init();

    /// Leaderboard mode: OK, and the back key with it, then names the player's rows and shows the stage leaderboard.
    void setFlagRanking();

    void keyBackClicked() override { on_pressed_ok(); }

private:
    void on_pressed_ok();
    static void on_pressed_close();

    TextFieldTTFActionLayer* m_input = nullptr;
    bool m_forRanking = false;
};
