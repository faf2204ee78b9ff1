#pragma once

#include "game/widget/ModalLayer.h"

#include <functional>

/// The welcome of the first start. Its button runs the call-back and closes the dialog.
class UiFirstTimeInGameDialog : public ModalLayer {
public:
    /// `onGet` may be empty.
    static UiFirstTimeInGameDialog* create(std::function<void()> onGet);
    bool init(std::function<void()> onGet);
};
