#pragma once

#include "engine/ui/Widget.h"
#include "game/screen/FrontScreen.h"

#include <array>

namespace engine {
class ImageView;
class Layout;
class PageView;
} // namespace engine

class PlayerBase;
class UIGuide;

/// The hub of the front end: a carousel of the seven planes, the shown one flying and firing, and the buttons to
/// everything else. It is built once and kept, so every visit is an `onEnter` and an `onExit`.
/// Turning to a page makes its plane the current one, owned or not.
class UIHome : public FrontScreen {
public:
    static constexpr int kPageCount = 7;

    /// Null when the layout is missing or lacks a widget that the screen keeps.
    static UIHome* create() { return engine::create<UIHome>(); }
    bool init();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void keyBackClicked() override;

    int getCurrentPage() const { return m_page; }

private:
    // UIHome.cpp
    bool findWidgets();
    void initGuideLine();
    void dismissGuide();
    void refreshCoins() override { update_plane_button(); }
    static void on_pressed_dialogExitGame_ok_btn();

    // UIHomeButtons.cpp
    void bindButtons();
    void on_btn_left();
    void on_btn_right();
    void on_btn_setting();
    void on_btn_upgrade_plane();
    void on_btn_game(engine::TouchEvent event);
    void on_btn_boss(engine::TouchEvent event);
    void on_btn_life();
    void on_btn_buy_plane();
    void startCampaign();
    void flyShownPlaneTo(ESceneControlID screen);

    // UIHomeCarousel.cpp
    void initPlane();
    void addElements();
    void removeElements();
    void scrollToCurrentPlane();
    void on_pageview_event();
    void setPlaneCenterByIdx(int page);
    void parkPlane(int page);
    void show_plane_attack_view();
    engine::Vec2 anchorOfPage(int page) const;
    const char* shownPlane() const;
    bool ownsShownPlane() const;

    // UIHomePanels.cpp
    void update_plane_button();
    const engine::Widget& showPanel(bool owned);
    void changeBtnStatusOnGuide();
    void updateRewardTips();

    engine::Layout* m_layout = nullptr;
    engine::PageView* m_pageView = nullptr;
    engine::Widget* m_buyPanel = nullptr;
    engine::Widget* m_upgradePanel = nullptr;
    // A guide takes these out of the layout for a while, where no lookup finds them.
    engine::Widget* m_gameButton = nullptr;
    engine::ImageView* m_gameBackground = nullptr;
    engine::Widget* m_upgradeButton = nullptr;

    std::array<engine::RefPtr<PlayerBase>, kPageCount> m_planes;
    int m_page = 0;
    float m_previewHeight = 0;
    engine::Vec2 m_swipeStart;
    UIGuide* m_guide = nullptr;
    bool m_exitDialogOpen = false;
};
