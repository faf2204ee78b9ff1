/*
 * Sizes a new scene to the window and centres its pivot.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene()
{
    setPlacedByCorner(true);
    setAnchorPoint(kAnchorCentre);
    Node::setContentSize(winSize());
}

} // namespace engine
