#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows one of two pictures, and changes over at each tap.
class CheckBox : public Widget {
public:
    CheckBox() { setTouchEnabled(true); }
    static CheckBox* create() { return engine::create<CheckBox>(); }

    /// A missing picture is logged, gives false and changes nothing.
    bool loadTextures(std::string_view unselected, std::string_view selected);
    /// Does not tell the listener.
    void setSelected(bool selected);
    /// Hears the new state after each tap.
    void setChangeListener(std::function<void(bool selected)> listener) { m_onChange = std::move(listener); }

protected:
    void handleTouch(TouchEvent event) override;

private:
    RefPtr<Node> m_unselectedPicture;
    RefPtr<Node> m_selectedPicture;
    std::function<void(bool)> m_onChange;
    bool m_selected = false;
};

} // namespace engine
