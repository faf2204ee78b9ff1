#pragma once

#include "game/hud/NormalGamePanel.h"

/// The display of the endless mode: coins, distance, pause, and the line that marks the best distance.
class SurvivalPatternGamePanel : public NormalGamePanel {
public:
    static SurvivalPatternGamePanel* create() { return engine::create<SurvivalPatternGamePanel>(); }
    bool init();
    void update(float) override {}

    void setHitCurrent(int) override {}
    void setKM(int distance) override;
    void show_best_line() override;
    void reset_best_line() override { m_bestLineShown = false; }
    void showPause() override;

private:
    engine::RefPtr<BKNumberLabels> m_distanceCounter;
    bool m_bestLineShown = false;
};
