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
    static void resetWPButton(ShoppingItem& cell, int itemId, int currentWingPlane);
    void event_do_right() { do_anim_right(); }
    void event_do_left() { do_anim_left(); }

    std::vector<ShoppingItem*> m_cells;
};
