#pragma once

#include "game/widget/ModalLayer.h"

namespace engine {
class Layout;
}

/// The modal result of a boss-mode gate that was won: go on to the next boss, or home.
class UIBossRanking : public ModalLayer {
public:
    /// Null when the layout is missing.
    static UIBossRanking* create() { return engine::create<UIBossRanking>(); }
    bool init();

    /// Shows the time of this run beside the gate's best, and stores it when it is a new best.
    void setNum(int seconds);

protected:
    /// Loads the layout and wires the buttons. False when the layout is missing.
    virtual bool initView();
    /// The part of `initView` that both results share.
    bool loadLayout(const char* file);
    virtual void on_btn_jixutiaozhan();

    engine::Layout* m_layout = nullptr;

private:
    void on_btn_close();
};
