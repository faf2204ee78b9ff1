#pragma once

#include "engine/scene/Node.h"

namespace engine {
class AtlasLabel;
class MenuItem;
class Sprite;
} // namespace engine

enum class SHOPPING_ITEM_BTN_TYPE { Buy, None, Use, Unuse, TopGrade };
enum class SHOPPING_ITEM_LABEL_TYPE { Charge, Bomb, Zhenlie, Zhineng, Zhuizong, MainGun, Shield };

/// A cell of the pause menu's shop: one item of the progress store, with its price and one button.
class ShoppingItem : public engine::Node {
public:
    /// Null when the digit atlases are missing.
    static ShoppingItem* create() { return engine::create<ShoppingItem>(); }
    bool init();

    void setIcon(const char* picture);
    /// 0 takes the count away and centres the icon.
    void setNum(int count);
    /// 0 takes the price away.
    void setCoinNum(int price);
    /// The button is disabled while the player flies a plane that is not theirs.
    void setBtnType(SHOPPING_ITEM_BTN_TYPE type);
    void setQVTITEM(int itemId) { m_itemId = itemId; }
    void setLabel(SHOPPING_ITEM_LABEL_TYPE type);

private:
    engine::MenuItem* createButton(SHOPPING_ITEM_BTN_TYPE type);
    void on_btn_buy();
    void on_btn_use();
    static void on_btn_unuse();
    void reportPurchase() const;

    engine::Sprite* m_icon = nullptr;
    engine::AtlasLabel* m_countLabel = nullptr;
    engine::AtlasLabel* m_priceLabel = nullptr;
    engine::Sprite* m_coinIcon = nullptr;
    engine::Sprite* m_timesSign = nullptr;
    engine::Sprite* m_caption = nullptr;
    int m_itemId = 0;
};
