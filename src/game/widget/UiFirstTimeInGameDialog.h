#pragma once

#include "game/widget/MessageDialog.h"

/// The welcome of the first start. Its button runs the call-back and closes the dialog.
class UiFirstTimeInGameDialog : public MessageDialog {
public:
    /// `onGet` may be empty.
    static UiFirstTimeInGameDialog* create(Callback onGet);
    bool init(Callback onGet);
};
