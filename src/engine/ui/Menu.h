#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <initializer_list>

namespace engine {

/// A layer, at (0, 0), whose `MenuItem` children can be tapped. It is asked at `kMenuTouchPriority` and swallows the
/// touches that begin on an item; the touch then follows the finger from item to item. It takes none while it is
/// disabled or it or an ancestor is invisible.
class Menu : public Layer {
public:
    Menu() { listenForTouches(kMenuTouchPriority, true); }

    /// More items can be added as children.
    static Menu* create(std::initializer_list<MenuItem*> items = {});

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void hold(MenuItem* item);
    void endTouch();

    RefPtr<MenuItem> m_held;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine
