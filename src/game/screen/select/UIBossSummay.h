#pragma once

#include "engine/ui/ListView.h"
#include "game/screen/FrontScreen.h"

namespace engine {
class Layout;
class PageView;
} // namespace engine

/// The boss-mode select: a strip of the bosses that the campaign has opened, and the details of the chosen one.
class UIBossSummay : public FrontScreen {
public:
    /// Null when the layout is missing or lacks its list or pages.
    static UIBossSummay* create() { return engine::create<UIBossSummay>(); }
    bool init();

    void onEnter() override;

    /// A boss that the strip does not hold is ignored.
    void set_selected_boss_by_id(int boss);

private:
    void initView();
    void setupBossFlag();
    void enter_delay();
    void update_pre_50ms();
    void scrollEvent(engine::ScrollEvent event);
    void on_btn_go();
    void goto_game() const;

    engine::Layout* m_layout = nullptr;
    engine::PageView* m_pages = nullptr;
    engine::ListView* m_list = nullptr;
    engine::RefPtr<engine::Widget> m_highlight;
    int m_selected = 0;
};
