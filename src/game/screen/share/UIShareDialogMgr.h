#pragma once

#include "engine/scene/Layer.h"

/// Listens for granted planes while it is in the running scene, awards their share points and opens the
/// share dialog.
class UIShareDialogMgr : public engine::Layer {
public:
    static UIShareDialogMgr* create() { return engine::create<UIShareDialogMgr>(); }
};
