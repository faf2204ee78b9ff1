#pragma once

#include "engine/ui/Panel.h"

#include <vector>

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A window on a row or column of widgets that can be dragged along it: what lists and page views share.
/// A drag may begin on any widget inside it, whose own touch is then cancelled.
class ScrollView : public Panel {
public:
    ScrollView();

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    /// How far the content has moved from its start, which is the top or the left.
    float getOffset() const { return m_offset; }
    float getMaxOffset() const;

    void onEnter() override;
    void update(float dt) override;

protected:
    /// The parent of the widgets that scroll; its origin is the view's lower left when the offset is 0.
    Node& content() const { return *m_content; }
    /// The side of `size` that lies along the direction.
    float along(Size size) const { return m_direction == Direction::Vertical ? size.height : size.width; }
    void setContentLength(float length);
    /// Held between 0 and the maximum.
    void setOffset(float offset);
    /// Moves there in `seconds`, at least one frame, and then calls `glideEnded`. `slowing` eases the arrival.
    void glideTo(float offset, float seconds, bool slowing);
    bool isGliding() const { return m_glide.active; }
    bool isDragging() const { return m_dragging; }

    virtual void offsetChanged() {}
    virtual void glideEnded() {}
    /// The finger has let go at `velocity`, in pixels of offset a second.
    virtual void dragEnded(float velocity) = 0;

private:
    friend class TouchGroup;

    struct Glide {
        bool active = false;
        bool slowing = false;
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float duration = 0;
    };

    struct DragFrame {
        float distance = 0;
        float seconds = 0;
    };

    /// The part of a move on the screen that counts as offset.
    float offsetOf(Vec2 worldMove) const;
    void advanceGlide(float dt);
    void beginDrag();
    void dragBy(Vec2 worldMove);
    void endDrag();

    Node* m_content = nullptr;
    Direction m_direction = Direction::Vertical;
    float m_contentLength = 0;
    float m_offset = 0;
    Glide m_glide;
    bool m_dragging = false;
    /// The drag's last frames, the present one first.
    std::vector<DragFrame> m_recentFrames;
};

} // namespace engine
