#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace engine {

class ScrollView;

/// The layer that gives touches to the widgets below it: the topmost touchable widget under the finger gets the touch,
/// which is then swallowed. It listens from the start, at priority 0 until `setTouchPriority`, and needs no update.
class TouchGroup : public Layer {
public:
    TouchGroup() { listenForTouches(0, true); }
    static TouchGroup* create() { return engine::create<TouchGroup>(); }

    /// Adds the layout of that file as a child. Null, with an error logged, when it is missing or malformed.
    Layout* load(std::string_view file);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    static Widget* widgetAt(const Node& node, Vec2 location);
    static bool isReachable(const Widget& widget);
    void startDragIfDue(const Touch& touch);
    void releaseWidget(TouchEvent event);
    void releaseScrollView();

    RefPtr<Widget> m_touched;
    RefPtr<ScrollView> m_scrollView;
};

} // namespace engine
