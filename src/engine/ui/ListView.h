#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine {

/// Every move of a list sends `Scrolling`, and then the event of the end that it has reached, if any.
enum class ScrollEvent { Scrolling, ToTop, ToBottom, ToLeft, ToRight };

/// Lines its items up from the top or the left, centred across, and scrolls them with momentum.
class ListView : public ScrollView {
public:
    static ListView* create() { return engine::create<ListView>(); }

    /// `gap` lies between two items, `padding` before the first and after the last.
    void setSpacing(float gap, float padding);

    /// An index beyond the end appends. Null, or an item that has a parent, fails an assertion and is left out.
    void insertItem(Widget* item, int index);
    void addItem(Widget* item) { insertItem(item, getItemCount()); }
    /// An item that something else keeps can be inserted again, with its listeners. A wrong index is ignored.
    void removeItem(int index);

    const std::vector<Widget*>& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for a wrong index.
    Widget* getItem(int index) const;
    /// -1 for a stranger or null.
    int getIndex(const Widget* item) const;

    /// Lines the items up now. The list also does so by itself, in the frame after an item's size has changed.
    void refreshView();
    /// 0 is the start and 100 the end. `slowing` eases the arrival.
    void scrollToPercent(float percent, float seconds, bool slowing);
    void setScrollListener(std::function<void(ScrollEvent)> listener) { m_onScroll = std::move(listener); }

    void update(float dt) override;

protected:
    void offsetChanged() override;
    void dragEnded(float velocity) override;

private:
    std::vector<Widget*> m_items;
    std::function<void(ScrollEvent)> m_onScroll;
    float m_gap = 0;
    float m_padding = 0;
};

} // namespace engine
