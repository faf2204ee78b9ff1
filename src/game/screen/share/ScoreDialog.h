#pragma once

#include "game/widget/ModalLayer.h"

/// Counts up the player's share points and offers to share a screenshot. A tap beside the buttons closes it.
class ScoreDialog : public ModalLayer {
public:
    /// Null when the layout or the digits are missing.
    static ScoreDialog* create() { return engine::create<ScoreDialog>(); }
    bool init();

    void touchEnded(const engine::Touch& touch) override;

private:
    void on_pressed_btn_share();
    void on_pressed_btn_close();
};
