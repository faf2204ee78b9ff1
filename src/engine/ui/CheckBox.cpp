/*
 * Keeps the selected flag and the shown picture in step by changing both in setSelected.
 */
#include "engine/ui/CheckBox.h"

#include "engine/scene/Sprite.h"

namespace engine {

bool CheckBox::loadTextures(std::string_view unselected, std::string_view selected)
{
    Sprite* unselectedSprite = loadPicture(unselected);
    Sprite* selectedSprite = loadPicture(selected);
    if (!unselectedSprite || !selectedSprite)
        return false;
    m_unselectedPicture.reset(unselectedSprite);
    m_selectedPicture.reset(selectedSprite);
    setSelected(m_selected);
    return true;
}

void CheckBox::setSelected(bool selected)
{
    m_selected = selected;
    setFace(selected ? m_selectedPicture : m_unselectedPicture);
}

void CheckBox::handleTouch(TouchEvent event)
{
    if (event == TouchEvent::Ended) {
        setSelected(!m_selected);
        // The new state is already in place when the listener runs. The copy keeps the running
        // function alive even if it sets another listener.
        if (const auto listener = m_onChange)
            listener(m_selected);
    }
    Widget::handleTouch(event);
}

} // namespace engine
