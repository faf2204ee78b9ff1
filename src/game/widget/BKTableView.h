#pragma once

#include "engine/scene/Layer.h"

#include <vector>

/// A carousel: a ring of nodes, of which three are shown side by side. A swipe pages by one; a short drag snaps back.
/// It watches touches without swallowing them.
class BKTableView : public engine::Layer {
public:
    static constexpr engine::Size kCellSize{180, 180};

    /// The index of the item in the middle, and of the one that was there before.
    int getMiddleIndex() const { return m_middle; }
    int get_pre_plane_idx() const { return m_previous; }
    void set_pre_plane_idx(int index) { m_previous = index; }
    /// Where, on the screen, a drag may begin and move the items.
    const engine::Rect& getTouchRect() const { return m_touchRect; }
    void setTouchRect(const engine::Rect& rect) { m_touchRect = rect; }

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void onExit() override;

protected:
    /// The centre of the slot `place` (-1, 0 or 1) from the middle.
    static engine::Vec2 slotPosition(int place);

    /// Adds at least five items as children, shows those around `middle` and starts listening for touches.
    void setItems(std::vector<engine::Node*> items, int middle);
    /// The item that many places after the middle one, round the ring.
    engine::Node& itemAt(int place) const;
    /// Page at once, also in the middle of another animation. To the right, the item on the left comes to the middle.
    void do_anim_right() { page(Right); }
    void do_anim_left() { page(Left); }

private:
    /// The way that the items move, as the step of the middle index.
    enum Way : int { Right = -1, Left = 1 };

    void page(Way way);
    int get_item_id(int index, int places) const;
    void set_mid_id(int step);
    static void outside(engine::Node& item);
    void stepDuringDrag(Way way);
    void after_touch_end(float dragDistance);
    void do_anim_mid();
    void stopAnimations();
    void setAnimMovingFlagTrueNextFrame() { m_animating = false; }

    std::vector<engine::Node*> m_items;
    int m_middle = 0;
    int m_previous = 0;
    engine::Rect m_touchRect;
    bool m_animating = false;
    bool m_touchDown = false;
    float m_dragDistance = 0; ///< Since the last step.
    engine::Vec2 m_lastPoint;
};
