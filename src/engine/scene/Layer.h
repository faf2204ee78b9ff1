#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches and the back key. It is as large as the window, is placed by its corner and
/// scales about its centre. Its input settings outlast leaving the scene and clean-up.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    static Layer* create() { return engine::create<Layer>(); }

    /// Enables touch, at this priority (see `InputDispatcher`).
    void listenForTouches(int priority, bool swallows);
    /// Without `listenForTouches` the priority is 0 and nothing is swallowed.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Counts as a new registration.
    void setTouchPriority(int priority);
    /// Runs whenever the layer is both running and touch-enabled, before its children's.
    virtual void registerWithTouchDispatcher();

    /// True claims the touch: only then does the layer hear the rest of it.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);

    void setKeypadEnabled(bool enabled);
    virtual void keyBackClicked();

    void onEnter() override;
    void onExit() override;

private:
    int m_touchPriority = 0;
    bool m_swallowsTouches = false;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color) { return engine::create<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size) { return engine::create<ColorLayer>(color, size); }
    bool init(Color4 color);
    bool init(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// A layer that shades from `start` to `end` in `direction`. Its opacity scales both.
class GradientLayer : public Layer {
public:
    static GradientLayer* create(Color4 start, Color4 end, Vec2 direction)
    {
        return engine::create<GradientLayer>(start, end, direction);
    }
    bool init(Color4 start, Color4 end, Vec2 direction);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color4 m_start;
    Color4 m_end;
    Vec2 m_direction;
};

} // namespace engine
