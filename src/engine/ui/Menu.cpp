/*
 * Follows one finger across the items. `touchBegan` starts tracking only on an item; `hold` then
 * moves the selected look to the item under the finger, or to none, and lifting the finger over
 * the held item activates it.
 */
#include "engine/ui/Menu.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = engine::create<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

bool Menu::touchBegan(const Touch& touch)
{
    // A second finger is refused until the first has ended, as there is only one `m_held`.
    if (m_tracking)
        return false;
    hold(itemAt(touch.location));
    m_tracking = m_held != nullptr;
    return m_tracking;
}

void Menu::touchMoved(const Touch& touch)
{
    hold(itemAt(touch.location));
}

void Menu::touchEnded(const Touch& touch)
{
    // Looked up afresh: the item may have been disabled, hidden or replaced while it was held.
    MenuItem* item = itemAt(touch.location);
    const bool tapped = item && item == m_held;
    // Cleared before the call-back runs, so that it finds the menu with nothing held.
    endTouch();
    if (tapped)
        item->activate();
}

void Menu::touchCancelled(const Touch& /*touch*/)
{
    endTouch();
}

void Menu::onExit()
{
    // Leaving in the middle of a touch would otherwise keep the item selected and `m_tracking`
    // set, which refuses new touches.
    endTouch();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    if (!m_enabled || !isVisibleInTree())
        return nullptr;
    // Goes backwards, so the later child wins where two items overlap.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled()
            && Rect(Vec2(), item->getContentSize()).contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item)
{
    if (m_held)
        m_held->setSelected(false);
    m_held.reset(item);
    if (m_held)
        m_held->setSelected(true);
}

void Menu::endTouch()
{
    hold(nullptr);
    m_tracking = false;
}

} // namespace engine
