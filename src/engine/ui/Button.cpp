/*
 * Picks which picture a button shows, how dark it is and how large. Loading, a new color and a
 * change of state all end in stateChanged, which works out the look afresh from the current state.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"

namespace engine {

namespace {

constexpr float kPressedZoom = 1.08F;
constexpr float kPressedShade = 0.75F;
constexpr float kDimmedShade = 0.45F;

Color shaded(Color color, float shade)
{
    const auto channel = [shade](std::uint8_t value) { return static_cast<std::uint8_t>(value * shade); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

} // namespace

bool Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view dimmed)
{
    Sprite* normalSprite = loadPicture(normal);
    Sprite* pressedSprite = pressed.empty() ? nullptr : loadPicture(pressed);
    Sprite* dimmedSprite = dimmed.empty() ? nullptr : loadPicture(dimmed);
    // No member is replaced until every requested picture has loaded, so a failure leaves the old
    // look whole.
    if (!normalSprite || (!pressed.empty() && !pressedSprite) || (!dimmed.empty() && !dimmedSprite))
        return false;

    m_normal.reset(normalSprite);
    m_pressedPicture.reset(pressedSprite);
    m_dimmed.reset(dimmedSprite);
    stateChanged();
    return true;
}

Size Button::getSize() const
{
    return m_normal ? m_normal->getContentSize() : Size();
}

void Button::setColor(Color color)
{
    Widget::setColor(color);
    stateChanged();
}

void Button::stateChanged()
{
    if (!m_normal)
        return;

    Node* special = nullptr;
    float shade = 1;
    if (!isBright()) {
        special = m_dimmed;
        shade = kDimmedShade;
    } else if (isPressed()) {
        special = m_pressedPicture;
        shade = kPressedShade;
    }
    setFace(special ? special : m_normal.get());
    // Only the normal picture is tinted and darkened: a channel of 200 becomes 150 while pressed.
    // A special picture is shown as loaded.
    if (!special)
        m_normal->setColor(shaded(getColor(), shade));
    face()->setScale(m_zooms && isPressed() ? kPressedZoom : 1);
}

} // namespace engine
