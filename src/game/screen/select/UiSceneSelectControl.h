#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class MenuItem;
}

class UiSceneSelect;

/// The campaign's stage select: three pages side by side, of which the arrows bring one on screen.
class UiSceneSelectControl : public engine::Layer {
public:
    static UiSceneSelectControl* create() { return engine::create<UiSceneSelectControl>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

    int getCurrentPage() const { return m_page; }

private:
    static constexpr int kPageCount = 3;

    void addPages();
    void addButtons();
    /// `step` is 1 for the next page and -1 for the one before.
    void turnPage(int step);
    void fix_view();
    /// Slides the page's tiles in, from the right for a `side` of 1 and from the left for -1.
    void do_anim(int side);
    void showChild();

    std::array<UiSceneSelect*, kPageCount> m_pages{};
    std::array<engine::Node*, kPageCount> m_titles{};
    engine::MenuItem* m_leftArrow = nullptr;
    engine::MenuItem* m_rightArrow = nullptr;
    int m_page = 0;
};
