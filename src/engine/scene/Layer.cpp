/*
 * Connects nodes to touches and the back key, and draws plain and shaded rectangles. A layer's
 * input settings are flags that take effect only while it runs: `onEnter` registers what is
 * enabled and `onExit` withdraws it, so a layer that enters again is registered as before.
 * Changing a setting on a running layer acts on the dispatcher at once.
 */
#include "engine/scene/Layer.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setPlacedByCorner(true);
    setAnchorPoint(kAnchorCentre);
    // Read once, here: a later change of the design resolution does not resize the layer.
    Node::setContentSize(winSize());
}

Layer::~Layer()
{
    // The dispatcher is handed this layer's address, which must not stay there after the layer is
    // gone.
    InputDispatcher::removeTouchHandler(this);
    InputDispatcher::removeBackKeyHandler(this);
}

void Layer::listenForTouches(int priority, bool swallows)
{
    // Switched off first, because `setTouchEnabled` ignores a call that changes nothing and the
    // new priority would not reach the dispatcher.
    setTouchEnabled(false);
    m_touchPriority = priority;
    m_swallowsTouches = swallows;
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled)
{
    if (std::exchange(m_touchEnabled, enabled) == enabled)
        return;
    // A layer that is not running keeps just the flag, and `onEnter` registers it later.
    if (!enabled)
        InputDispatcher::removeTouchHandler(this);
    else if (isRunning())
        registerWithTouchDispatcher();
}

void Layer::setTouchPriority(int priority)
{
    if (m_touchEnabled)
        listenForTouches(priority, m_swallowsTouches);
    else
        m_touchPriority = priority;
}

void Layer::registerWithTouchDispatcher()
{
    InputDispatcher::addTouchHandler(this, m_touchPriority, m_swallowsTouches);
}

bool Layer::touchBegan(const Touch& /*touch*/)
{
    return false;
}

void Layer::touchMoved(const Touch& /*touch*/) {}

void Layer::touchEnded(const Touch& /*touch*/) {}

void Layer::touchCancelled(const Touch& /*touch*/) {}

void Layer::setKeypadEnabled(bool enabled)
{
    m_keypadEnabled = enabled;
    if (!enabled)
        InputDispatcher::removeBackKeyHandler(this);
    else if (isRunning())
        InputDispatcher::addBackKeyHandler(this);
}

void Layer::keyBackClicked() {}

void Layer::onEnter()
{
    // Before `Node::onEnter`, which is where the children enter and register themselves.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    if (m_keypadEnabled)
        InputDispatcher::addBackKeyHandler(this);
    Node::onEnter();
}

void Layer::onExit()
{
    InputDispatcher::removeTouchHandler(this);
    InputDispatcher::removeBackKeyHandler(this);
    Node::onExit();
}

bool ColorLayer::init(Color4 color)
{
    return init(color, winSize());
}

bool ColorLayer::init(Color4 color, Size size)
{
    setColor(color.rgb());
    // The colour's alpha becomes the node's opacity, so a later `setOpacity` replaces it and does
    // not scale it.
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.fillRect(toWorld, {Vec2(), getContentSize()}, withAlpha(getColor(), getOpacity()));
}

bool GradientLayer::init(Color4 start, Color4 end, Vec2 direction)
{
    m_start = start;
    m_end = end;
    m_direction = direction;
    return true;
}

void GradientLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    const Size size = getContentSize();
    const auto corner = [&](Vec2 unit) {
        // The share is the corner's distance along `direction`, scaled so that the furthest
        // corners get 0 and 1; the length of `direction` has no effect. For (0, -1) the top
        // corners get 0 and the bottom ones 1; for (1, 1) two corners get 0.5. A zero direction
        // shows `start` everywhere.
        const float share = reach > 0 ? 0.5F + (unit - kAnchorCentre).dot(m_direction) / reach : 0;
        const auto shade = [share](float from, float to, float factor = 1) {
            return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share) * factor));
        };
        // Opacity scales alpha alone, as the colours are not premultiplied.
        const Color4 color{shade(m_start.r, m_end.r), shade(m_start.g, m_end.g), shade(m_start.b, m_end.b),
                           shade(m_start.a, m_end.a, static_cast<float>(getOpacity()) / kOpaque)};
        return Vertex{toWorld.apply({unit.x * size.width, unit.y * size.height}), {}, color};
    };
    renderer.drawQuad({corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})}, nullptr);
}

} // namespace engine
