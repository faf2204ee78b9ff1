#pragma once

#include "game/widget/ModalLayer.h"

/// The settings of the pause menu and the home screen: sound, vibration and the side of the buttons. Each toggle acts
/// at once. The dialog removes itself when it is closed.
class DialogSetting : public ModalLayer {
public:
    static DialogSetting* create() { return engine::create<DialogSetting>(); }
    bool init();

private:
    static void on_sound_swatch(int index);
    static void on_shake_swatch(int index);
    static void on_left_right_swatch(int index);
    void on_btn_close();
};
