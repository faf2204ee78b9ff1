#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a player sees: the nodes of the running scene and the overlay that are not hidden or disabled,
// in drawing order.
namespace playtest::Sight {

using Nodes = std::vector<engine::Node*>;

Nodes nodes(const std::function<bool(engine::Node&)>& matches);

template <typename T>
std::vector<T*> all()
{
    std::vector<T*> found;
    for (engine::Node* node : nodes([](engine::Node& candidate) { return dynamic_cast<T*>(&candidate); }))
        found.push_back(dynamic_cast<T*>(node));
    return found;
}

/// The one drawn last; null when there is none.
template <typename T>
T* top()
{
    const std::vector<T*> found = all<T>();
    return found.empty() ? nullptr : found.back();
}

/// The menu items and widgets within the window that take touches.
Nodes controls();
/// By the name of their own class, such as "UIHome".
Nodes ofClass(std::string_view name);
Nodes tagged(int tag);
Nodes widgets(std::string_view name);
/// Sprites and widgets within the window whose frame or picture has `part` in its name.
Nodes pictures(std::string_view part);
/// Labels and widgets within the window whose text contains `part`.
Nodes texts(std::string_view part);

const std::string& className(const engine::Node& node);
/// The classes of all that is visible.
std::set<std::string_view> classes();
/// Empty for a node that shows none.
std::string pictureOf(const engine::Node& node);
std::string textOf(const engine::Node& node);
/// In the window.
engine::Vec2 centreOf(const engine::Node& node);
bool isInWindow(const engine::Node& node);

/// The whole visible tree, a node a line.
std::string describe();

} // namespace playtest::Sight
