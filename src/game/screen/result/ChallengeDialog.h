#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Layout;
}

/// The result of an endless run. Either button runs its call-back, if one is set, and removes the dialog.
class ChallengeDialog : public engine::Layer {
public:
    using Callback = std::function<void()>;

    /// Null when the layout is missing.
    static ChallengeDialog* create() { return engine::create<ChallengeDialog>(); }
    bool init();

    void setNum(int current, int best);
    void setBtnAgainCallBack(Callback callback) { m_onAgain = std::move(callback); }
    void setBtnCloseCallBack(Callback callback) { m_onClose = std::move(callback); }

private:
    void close(const Callback& callback);

    engine::Layout* m_layout = nullptr;
    Callback m_onAgain;
    Callback m_onClose;
};
