#pragma once

#include "engine/scene/Layer.h"

/// The heads-up display of a stage, as the rest of the game sees it.
class StatusBar : public engine::Layer {
public:
    virtual void setHitCurrent(int hits) = 0;
    /// Slides the bars in from beyond the screen's edges.
    virtual void do_fly_in_anim() = 0;
    /// The coins of this run.
    virtual int getCoinCurrent() const = 0;
    virtual void clearCoinCurrent() = 0;

    /// The charge gauge, which gains one unit a second up to its capacity.
    virtual float getXuliMax() const = 0;
    virtual float getXuliCurrent() const = 0;
    virtual void setXuliCurrent(float charge) = 0;
    /// Empties the gauge now and fires the charged shot on the next frame.
    virtual void on_pressed_btn_xuli_delay() = 0;
    /// Also restores the charge that the current plane had at the end of its last stage.
    virtual void setXuliMax(float capacity) = 0;

    virtual void HideBar() = 0;
    virtual void UnhideBar() = 0;
    /// Adds a bomb to the display and to the stored bombs.
    virtual void IncreaseBbCount() = 0;
    /// Adds to the display only; the caller changes the stored shields.
    virtual void addShieldCount(int shields) = 0;
    virtual void updateCoinCurrent() = 0;
    virtual void pressPauseButtom() = 0;
    virtual void pressResumeButtom() = 0;
    /// Resumes the director.
    virtual void on_btn_ok() = 0;
    virtual void resetPlaneLifeCountDot() = 0;

    /// Endless mode: the distance flown.
    virtual void setKM(int distance) = 0;
    /// Endless mode: lets the line of the best distance pass, once until `reset_best_line`.
    virtual void show_best_line() = 0;
    /// Whether a full gauge fires by itself.
    virtual void setAutoXuli() = 0;
    virtual void unsetAutoXuli() = 0;
    virtual void reset_best_line() = 0;
};
