#pragma once

#include "game/widget/MessageDialog.h"

/// The exit dialog: a modal message with the buttons exit (OK) and feedback (cancel) and a close cross. OK and the
/// cross close it after their call-backs; cancel leaves it open.
class UiYesCancelColseDialog : public MessageDialog {
public:
    /// Any call-back may be empty.
    static UiYesCancelColseDialog* create(engine::Node* content, Callback onOk, Callback onCancel, Callback onClose);
    bool init(engine::Node* content, Callback onOk, Callback onCancel, Callback onClose);
};
