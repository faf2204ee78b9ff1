#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Sprite;

/// A touch that began on a widget ends if it is lifted on it, and is cancelled if it is lifted elsewhere or turns into
/// the drag of a list or page view.
enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// An element of a layout. It takes touches while it is below a `TouchGroup`.
///
/// A widget's own space has its origin at its anchor point: its children, widgets or plain nodes, are placed from
/// there. Its extent is `getSize`; its content size stays zero.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget&, TouchEvent)>;

    Widget() { setAnchorPoint(kAnchorCentre); }

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }

    /// The first widget below this one with that name. Null, with an error logged, when there is none or it is no T.
    template <typename T = Widget>
    T* find(std::string_view name) const
    {
        T* widget = findOptional<T>(name);
        if (!widget)
            reportMissing(name);
        return widget;
    }
    /// The same without the log line, for widgets that may be absent.
    template <typename T = Widget>
    T* findOptional(std::string_view name) const
    {
        return dynamic_cast<T*>(findBelow(*this, name));
    }

    /// The picture or text that the widget draws, if any.
    Node* face() const { return m_face; }
    virtual Size getSize() const;
    /// The widget's extent in its own space.
    Rect getBounds() const;
    /// The same in its parent's space.
    Rect getBoundsInParent() const { return localTransform().bounds(getBounds()); }
    bool containsWorldPoint(Vec2 point) const { return getBounds().contains(convertToNodeSpace(point)); }

    /// A disabled widget is neither drawn nor touched, and nor are its children. Visibility is kept apart.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// An untouchable widget looks the same, and its children still take touches.
    void setTouchEnabled(bool touchable) { m_touchable = touchable; }
    bool isTouchEnabled() const { return m_touchable; }
    /// False dims a button. That alone does not make it untouchable.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    /// Whether a finger is on it now.
    bool isPressed() const { return m_pressed; }

    /// In place of the one before; it does not make the widget touchable. The listener may destroy or move the widget,
    /// or replace itself.
    void setTouchListener(TouchListener listener) { m_listener = std::move(listener); }
    /// Sets a listener that acts on `TouchEvent::Ended` only.
    void onTap(std::function<void()> action);

    /// Opacity and colour reach the widget's own picture or text, not its children.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;

    /// Whether what lies outside the widget is cut off, for drawing and for touches.
    virtual bool clipsChildren() const { return false; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// The node that is drawn in the middle of the widget and gives it its size. It is no child, and runs no actions.
    void setFace(Node* face);
    /// A sprite of a picture file or, failing that, of a loaded frame. Null, with an error logged, when it is neither.
    static Sprite* loadPicture(std::string_view picture);

    /// After a change of `isPressed` or `isBright`.
    virtual void stateChanged() {}
    /// Tells the listener.
    virtual void handleTouch(TouchEvent event);

private:
    friend class TouchGroup;

    static Widget* findBelow(const Node& node, std::string_view name);
    void reportMissing(std::string_view name) const;
    void setPressed(bool pressed);

    std::string m_name;
    RefPtr<Node> m_face;
    TouchListener m_listener;
    bool m_enabled = true;
    bool m_touchable = false;
    bool m_bright = true;
    bool m_pressed = false;
};

} // namespace engine
