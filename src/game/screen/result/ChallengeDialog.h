#pragma once

#include "engine/scene/Layer.h"

#include <functional>

/// The result of an endless run. Either button runs its call-back, if one is set, and removes the dialog.
class ChallengeDialog : public engine::Layer {
public:
    static ChallengeDialog* create() { return engine::create<ChallengeDialog>(); }

    bool init();

    void setNum(int current, int best);
    void setBtnAgainCallBack(std::function<void()> callback) { m_onAgain = std::move(callback); }
    void setBtnCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }

private:
    std::function<void()> m_onAgain;
    std::function<void()> m_onClose;
};
