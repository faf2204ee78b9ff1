#pragma once

#include "game/widget/UIBaseLayer.h"

namespace engine {
class MenuItem;
}

/// The pause menu, for a scene of its own that is pushed over the stage. Create it while the stage is still the
/// running scene: it shows a still picture of that. In boss mode it has no shop.
class UiSettingAndShopping : public UIBaseLayer {
public:
    /// Null when the shop's or the coin bar's pictures are missing.
    static UiSettingAndShopping* create() { return engine::create<UiSettingAndShopping>(); }
    bool init();
    void keyBackClicked() override { return_to_game(); }

protected:
    void hideShop();
    /// Lets the shop's choices take effect, before play resumes.
    virtual void refitPlane();
    /// Records the abandoned run, before the stage is left.
    virtual void abandonRun();

private:
    bool addShop();
    void addButtons();
    /// Only the first call pops the scene and gives true.
    bool leave();
    void return_to_game();
    void on_btn_home();
    void goto_home();
    void on_btn_setting();
    static void do_left();
    static void do_right();

    engine::Node* m_arrowMenu = nullptr;
    engine::Node* m_coinBar = nullptr;
    engine::Node* m_shop = nullptr;
    engine::Node* m_panel = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    bool m_left = false;
};
