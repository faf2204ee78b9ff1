#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

/// A tutorial tip, for a scene of its own that is pushed over the stage: a still picture of the stage under a veil,
/// with one window over a copy of the button being taught. Pressing that acts in the stage and pops the scene; there
/// is no other way out.
class BKTip : public engine::Layer {
protected:
    struct Design {
        int windowY;
        const char* text;
        engine::Vec2 textCorner;
        const char* arrow;
        engine::Vec2 arrowCorner;
    };

    void build(const Design& design, engine::MenuItem* button);
    /// Only the first call pops the scene and gives true.
    bool leave();

private:
    bool m_left = false;
};

class BKTipShield : public BKTip {
public:
    static BKTipShield* create() { return engine::create<BKTipShield>(); }
    bool init();

private:
    void on_pressed_btn_shield();
};

class BKTipXuli : public BKTip {
public:
    static BKTipXuli* create() { return engine::create<BKTipXuli>(); }
    ~BKTipXuli() override;
    bool init();

private:
    void on_pressed_btn_xuli();
};

class BKTipDz : public BKTip {
public:
    static BKTipDz* create() { return engine::create<BKTipDz>(); }
    bool init();

private:
    void on_pressed_btn_dz();
};
