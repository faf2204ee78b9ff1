#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine {

/// Pages of its own size, side by side; it comes to rest on one of them.
class PageView : public ScrollView {
public:
    PageView() { setDirection(Direction::Horizontal); }
    static PageView* create() { return engine::create<PageView>(); }

    /// The page takes the view's size, so set that first.
    void addPage(Panel* page);
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for a wrong index.
    Panel* getPage(int index) const;

    /// The page that is shown, or being scrolled to.
    int getCurrentPage() const { return m_current; }
    /// Slides there and then tells the listener, also when the page is shown already. A wrong index is ignored.
    void scrollToPage(int index);
    void setTurnListener(std::function<void()> listener) { m_onTurn = std::move(listener); }

protected:
    void glideEnded() override;
    void dragEnded(float velocity) override;

private:
    std::vector<Panel*> m_pages;
    std::function<void()> m_onTurn;
    int m_current = 0;
};

} // namespace engine
