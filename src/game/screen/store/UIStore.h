#pragma once

#include "engine/ui/ListView.h"
#include "game/screen/FrontScreen.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Layout;
}

/// The store: a shop of what the player does not own yet, and a bag of what they do. A check box turns from one list
/// to the other. Items go by their `ItemName`, rows by their item's `listitemKey`.
class UIStore : public FrontScreen {
public:
    /// Null when the layout is missing or lacks one of its lists.
    static UIStore* create() { return engine::create<UIStore>(); }
    bool init();

    void onEnter() override;

private:
    /// The equip buttons of the bag, by item.
    using EquipButtons = std::map<std::string, engine::RefPtr<engine::Widget>>;

    // UIStore.cpp
    engine::ListView* listIn(const char* panel) const;
    void decorateArrows();
    void showBag(bool bag);
    void on_shop_scorll_event(engine::ScrollEvent event);
    void updateLabels();
    void refreshCoins() override { updateLabels(); }
    void deleteListitemWhenInit();
    void move_a_listitem_to_bag_by_name(const std::string& rowName);
    /// Null when the list does not hold the item's row.
    static engine::Widget* rowOf(const engine::ListView& list, const std::string& item);

    // UIStoreShop.cpp
    void wireShop();
    void on_btn_show_detail_shop(const std::string& rowName);
    void describeRow(const std::string& rowName, bool open);
    void on_shop_btn_choujiang();
    void on_shop_btn_huoqu(const std::string& item);
    void on_shop_btn_hecheng(const std::string& plane);

    // UIStoreBag.cpp
    void wireBag();
    void on_bag_btn_zhuangbeifeiji(const std::string& plane);
    void on_bag_btn_zhuangbeiliaoji(const std::string& wingPlane);
    void on_bag_btn_shengji(const std::string& wingPlane);
    void doViewShowPlaneSelectedByName(const std::string& plane);
    void update_button_wingplane_check();

    engine::Layout* m_layout = nullptr;
    engine::ListView* m_shop = nullptr;
    engine::ListView* m_bag = nullptr;
    /// Every row of the bag in the layout's order, whether or not it is in the list now.
    std::vector<engine::RefPtr<engine::Widget>> m_bagRows;
    EquipButtons m_planeButtons;
    EquipButtons m_wingPlaneButtons;
    /// The shop row whose long description is shown; empty for none.
    std::string m_openRow;
};
