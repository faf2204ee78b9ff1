#pragma once

#include "game/widget/BKTableView.h"

class ShoppingItem;

/// The pause menu's shop: a carousel of the bomb, the three wing planes and the shield. It pages on the notifications
/// of the menu's arrows.
class UIShopTableView : public BKTableView {
public:
    static UIShopTableView* create(int middle) { return engine::create<UIShopTableView>(middle); }
    bool init(int middle);
    void onEnter() override;
    void onExit() override;

private:
    void do_anim_in();
    void reSetupItemBtn();
    void event_do_right() { page(Right); }
    void event_do_left() { page(Left); }

    std::vector<ShoppingItem*> m_cells;
};
