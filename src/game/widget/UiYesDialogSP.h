#pragma once

#include "game/widget/ModalLayer.h"

#include <functional>

/// A modal message with one button, which runs the call-back and closes the dialog.
class UiYesDialogSP : public ModalLayer {
public:
    /// `onOk` may be empty.
    static UiYesDialogSP* create(engine::Node* content, std::function<void()> onOk);
    bool init(engine::Node* content, std::function<void()> onOk);
};
