/*
 * Gives a layout element its size, touch state and drawing. A widget draws a face, a node kept
 * outside its children, and takes its size from it unless a subclass overrides `getSize`. The
 * bounds follow from size and anchor, and drawing, clipping and hit tests rest on them. Opacity
 * and colour are passed on to the face, also when the face is set after them.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Widget* Widget::findBelow(const Node& node, std::string_view name)
{
    for (Node* child : node.getChildren()) {
        // Depth first: everything below one child is searched before the next child, and plain
        // nodes are searched through as well.
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->m_name == name)
            return widget;
        if (Widget* found = findBelow(*child, name))
            return found;
    }
    return nullptr;
}

void Widget::reportMissing(std::string_view name) const
{
    logError("Widget \"{}\" holds no widget \"{}\" of the kind asked for", m_name, name);
}

Size Widget::getSize() const
{
    return m_face ? m_face->getContentSize() : Size();
}

Rect Widget::getBounds() const
{
    const Size size = getSize();
    const Vec2 anchor = getAnchorPoint();
    // A widget of 100 by 40 anchored at its centre reaches from (-50, -20) to (50, 20).
    return {Vec2(-anchor.x * size.width, -anchor.y * size.height), size};
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    stateChanged();
}

void Widget::setPressed(bool pressed)
{
    m_pressed = pressed;
    stateChanged();
}

void Widget::onTap(std::function<void()> action)
{
    setTouchListener([action = std::move(action)](Widget& /*sender*/, TouchEvent event) {
        if (event == TouchEvent::Ended)
            action();
    });
}

void Widget::handleTouch(TouchEvent event)
{
    // A copy, because the listener may replace itself or destroy the widget while it runs.
    if (const TouchListener listener = m_listener)
        listener(*this, event);
}

void Widget::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (m_face)
        m_face->setOpacity(opacity);
}

void Widget::setColor(Color color)
{
    Node::setColor(color);
    if (m_face)
        m_face->setColor(color);
}

void Widget::setFace(Node* face)
{
    m_face.reset(face);
    if (!face)
        return;
    face->setOpacity(getOpacity());
    face->setColor(getColor());
}

Sprite* Widget::loadPicture(std::string_view picture)
{
    SpriteFrame* frame = FrameCache::find(picture);
    // A file of that name wins over a loaded frame.
    return frame && !Files::exists(picture) ? Sprite::createWithFrame(frame) : Sprite::create(picture);
}

void Widget::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!m_enabled || !isVisible())
        return;
    const bool clips = clipsChildren();
    if (clips)
        renderer.pushClip((parentToWorld * localTransform()).bounds(getBounds()));
    Node::visit(renderer, parentToWorld);
    if (clips)
        renderer.popClip();
}

void Widget::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_face)
        return;
    Transform centred = toWorld;
    // For a widget of 100 by 40 anchored at its lower left, the face's origin moves by (50, 20).
    centred.origin = toWorld.apply(getBounds().centre());
    m_face->visit(renderer, centred);
}

} // namespace engine
