/*
 * Keeps a list of layers for touches, another for the back key, and the touches that are down. A
 * new touch is offered to the layers in priority order; each handler notes the ids that its layer
 * claimed, and later phases go by those notes. Layers may come and go while a dispatch runs,
 * because it walks a copy of the list and holds a reference to the layer it is calling.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace engine::InputDispatcher {
namespace {

/// A dispatch under way holds a copy of its list, and skips the handlers that have lost their layer.
struct Handler {
    Layer* layer;
    int priority = 0;
    bool swallows = false;
    std::set<int> claimed = {};
};

using Handlers = std::vector<std::shared_ptr<Handler>>;

struct State {
    Handlers touch;
    Handlers backKey;
    std::map<int, Touch> down;
};

State& state()
{
    static auto* instance = new State;
    return *instance;
}

Handlers::iterator find(Handlers& handlers, const Layer* layer)
{
    return std::ranges::find_if(handlers, [layer](const auto& handler) { return handler->layer == layer; });
}

// Clears the layer before erasing: a running dispatch shares the handler through its copied list,
// and the null is how it learns of the removal.
void remove(Handlers& handlers, const Layer* layer)
{
    if (const auto found = find(handlers, layer); found != handlers.end()) {
        (*found)->layer = nullptr;
        handlers.erase(found);
    }
}

void offer(const Touch& touch)
{
    for (const auto& handler : Handlers(state().touch)) {
        const RefPtr<Layer> layer(handler->layer);
        if (!layer || !layer->touchBegan(touch))
            continue;
        handler->claimed.insert(touch.id);
        if (handler->swallows)
            return;
    }
}

void tellClaimants(TouchPhase phase, const Touch& touch)
{
    for (const auto& handler : Handlers(state().touch)) {
        const RefPtr<Layer> layer(handler->layer);
        if (!layer || !handler->claimed.contains(touch.id))
            continue;
        if (phase == TouchPhase::Moved) {
            layer->touchMoved(touch);
            continue;
        }
        // The claim goes before the call, so the handler is already free of this id if the layer
        // starts another dispatch.
        handler->claimed.erase(touch.id);
        if (phase == TouchPhase::Ended)
            layer->touchEnded(touch);
        else
            layer->touchCancelled(touch);
    }
}

// Climbs to the root of the node's tree, so a layer outside any scene is compared as its own root.
bool isInOverlay(const Node* node)
{
    while (node->getParent())
        node = node->getParent();
    return node == Director::shared().overlay();
}

} // namespace

void addTouchHandler(Layer* layer, int priority, bool swallows)
{
    Handlers& handlers = state().touch;
    if (find(handlers, layer) != handlers.end())
        return;
    // Stops at the first equal or higher priority. With -128, 0, 0 in the list, a new 0 goes in at
    // index 1, ahead of both zeros.
    const auto place = std::ranges::find_if(handlers, [&](const auto& other) { return other->priority >= priority; });
    handlers.insert(place, std::make_shared<Handler>(Handler{layer, priority, swallows}));
}

void removeTouchHandler(const Layer* layer)
{
    remove(state().touch, layer);
}

void addBackKeyHandler(Layer* layer)
{
    Handlers& handlers = state().backKey;
    if (find(handlers, layer) == handlers.end())
        handlers.push_back(std::make_shared<Handler>(Handler{layer}));
}

void removeBackKeyHandler(const Layer* layer)
{
    remove(state().backKey, layer);
}

void dispatchTouch(TouchPhase phase, int id, Vec2 location)
{
    std::map<int, Touch>& down = state().down;
    if (const auto found = down.find(id); found != down.end()) {
        // Works on a copy, and updates the map before any layer hears of the touch, since a
        // layer's reaction may change the map.
        Touch touch = found->second;
        touch.previousLocation = std::exchange(touch.location, location);
        if (phase == TouchPhase::Moved)
            found->second = touch;
        else
            down.erase(found);
        // A finger that begins while it is still down has lost its end.
        tellClaimants(phase == TouchPhase::Began ? TouchPhase::Cancelled : phase, touch);
    }
    if (phase == TouchPhase::Began) {
        const Touch touch{id, location, location, location};
        down[id] = touch;
        offer(touch);
    }
}

void cancelTouches()
{
    // Starts from the front each time instead of iterating: dispatchTouch() erases the entry, and
    // layers may alter the map meanwhile.
    while (!state().down.empty()) {
        const Touch touch = state().down.begin()->second;
        dispatchTouch(TouchPhase::Cancelled, touch.id, touch.location);
    }
}

void dispatchBackKey()
{
    // The overlay test runs before the first call, while no handler in the copy has lost its
    // layer, which isInOverlay() could not take as null.
    Handlers handlers = state().backKey;
    const auto inOverlay = [](const auto& handler) { return isInOverlay(handler->layer); };
    if (std::ranges::any_of(handlers, inOverlay))
        std::erase_if(handlers, std::not_fn(inOverlay));
    for (const auto& handler : handlers) {
        if (const RefPtr<Layer> layer{handler->layer})
            layer->keyBackClicked();
    }
}

} // namespace engine::InputDispatcher
