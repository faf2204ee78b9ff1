#pragma once

#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Hands touches and the back key to layers. Layers register themselves; none is kept alive by it, except
/// during its own call.
namespace InputDispatcher {

/// The lower priority is asked first, and at equal priority the last registered. Registering again changes nothing.
/// A layer that swallows keeps the touches it claims from those asked later.
void addTouchHandler(Layer* layer, int priority, bool swallows);
/// The layer hears no more of the touches it has claimed.
void removeTouchHandler(const Layer* layer);

void addBackKeyHandler(Layer* layer);
void removeBackKeyHandler(const Layer* layer);

/// Moves, ends and cancels go only to the layers that claimed the touch.
void dispatchTouch(TouchPhase phase, int id, Vec2 location);
/// Cancels every touch that is down.
void cancelTouches();
/// To every registered layer; while the director's overlay has some, only to those.
void dispatchBackKey();

} // namespace InputDispatcher

} // namespace engine
