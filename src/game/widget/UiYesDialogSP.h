#pragma once

#include "game/widget/MessageDialog.h"

/// A modal message with one button, which runs the call-back and closes the dialog.
class UiYesDialogSP : public MessageDialog {
public:
    /// `onOk` may be empty.
    static UiYesDialogSP* create(engine::Node* content, Callback onOk);
    bool init(engine::Node* content, Callback onOk);
};
