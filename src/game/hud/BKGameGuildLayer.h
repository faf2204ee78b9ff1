#pragma once

#include "engine/scene/Layer.h"

#include <vector>

/// The tutorial of the first stage: stops the play three times to teach the shield, the charged shot and the bomb.
class BKGameGuildLayer : public engine::Layer {
public:
    /// True from the start of the gauge's quick fill until the charge tip is gone.
    static inline bool tip_xuli_show_ing = false;

    static BKGameGuildLayer* create() { return engine::create<BKGameGuildLayer>(); }
    bool init();

    /// Advances the tutorial's clock by a frame of play and shows the tips that are due.
    void doNext(float dt);
    void showTipShield();
    void showTipDz();
    /// Fills the charge gauge quickly, then shows the tip.
    void showTipXuli();
    void update(float dt) override;

private:
    enum class Tip { Charge = 1, Bomb = 2, Shield = 3 };

    struct BKGuideLineData {
        float time;
        Tip tip;
    };

    void showTip(Tip tip);

    std::vector<BKGuideLineData> m_timeline{{50, Tip::Shield}, {100, Tip::Bomb}, {95, Tip::Charge}};
    float m_elapsed = 0;
};
