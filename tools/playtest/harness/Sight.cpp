/*
 * Answers questions about what is on screen from the engine's live node trees. The finders hand a
 * predicate to nodes(), which collects matches through walkAll(): the visible part of the running
 * scene first, then that of the overlay. The helpers for class, picture, text and centre read a
 * single node and serve both the predicates and describe(). Found nodes are plain pointers that
 * own nothing, so use them before a step gives the game a chance to remove the nodes.
 */
#include "playtest/harness/Sight.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace playtest::Sight {
namespace {

using engine::Node;
using engine::Widget;
using Visitor = std::function<void(Node&, int depth)>;

// Goes depth first, a parent before its children. A hidden node or a disabled widget ends the
// descent, so nothing below it is found, whatever its own state.
void walk(Node* node, int depth, const Visitor& visit)
{
    // A dynamic_cast of null gives null, so the cast may stand before the null check.
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (!node || !node->isVisible() || (widget && !widget->isEnabled()))
        return;
    visit(*node, depth);
    for (const auto& child : node->getChildren())
        walk(child, depth + 1, visit);
}

void walkAll(const Visitor& visit)
{
    // The overlay comes second, so that a caller who takes back() of a result gets its node rather
    // than one of the scene.
    walk(engine::Director::shared().getRunningScene(), 0, visit);
    walk(engine::Director::shared().overlay(), 0, visit);
}

/// The node that draws what `node` shows.
const Node* faceOf(const Node& node)
{
    // If face() gives null, the casts in pictureOf and textOf carry it on, and both return an
    // empty string.
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget ? widget->face() : &node;
}

// Matches any substring. An empty `part` matches every visible node whose centre is in the window,
// even one that shows nothing.
Nodes showing(std::string (*describeNode)(const Node&), std::string_view part)
{
    return nodes([&](Node& node) { return describeNode(node).find(part) != std::string::npos && isInWindow(node); });
}

} // namespace

Nodes nodes(const std::function<bool(Node&)>& matches)
{
    Nodes found;
    walkAll([&](Node& node, int /*depth*/) {
        if (matches(node))
            found.push_back(&node);
    });
    return found;
}

Nodes controls()
{
    return nodes([](Node& node) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        // The walk has already dropped disabled widgets but not disabled menu items, so only the
        // item needs the isEnabled() test here.
        return ((widget && widget->isTouchEnabled()) || (item && item->isEnabled())) && isInWindow(node);
    });
}

Nodes ofClass(std::string_view name)
{
    // Compares the most derived class, so asking for a base class does not find its subclasses.
    return nodes([name](Node& node) { return className(node) == name; });
}

Nodes tagged(int tag)
{
    return nodes([tag](Node& node) { return node.getTag() == tag; });
}

Nodes widgets(std::string_view name)
{
    // Takes the whole name, not a part of it, and does not ask whether the widget lies in the
    // window.
    return nodes([name](Node& node) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        return widget && widget->getName() == name;
    });
}

Nodes pictures(std::string_view part)
{
    return showing(pictureOf, part);
}

Nodes texts(std::string_view part)
{
    return showing(textOf, part);
}

const std::string& className(const Node& node)
{
    // Demangles each type once. Entries of a std::map stay where they are when others are added,
    // so the returned reference, and the views that classes() makes of it, remain valid.
    static std::map<const std::type_info*, std::string> names;
    std::string& name = names[&typeid(node)];
    if (name.empty()) {
        // The demangler allocates its result with malloc, hence free as the deleter.
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
        name = demangled.get();
        // Drops the namespaces: in "game::UIHome" the last colon is at 5, so six characters go and
        // "UIHome" stays. Without a colon npos + 1 wraps to 0 and nothing is erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::set<std::string_view> classes()
{
    std::set<std::string_view> found;
    walkAll([&](const Node& node, int /*depth*/) { found.insert(className(node)); });
    return found;
}

std::string pictureOf(const Node& node)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(faceOf(node));
    return sprite ? sprite->pictureName() : std::string();
}

std::string textOf(const Node& node)
{
    const auto* label = dynamic_cast<const engine::TextNode*>(faceOf(node));
    return label ? label->getString() : std::string();
}

engine::Vec2 centreOf(const Node& node)
{
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return node.convertToWorldSpace(widget ? widget->getBounds().centre() : node.getContentSize().centre());
}

bool isInWindow(const Node& node)
{
    // The centre alone decides: a node that is partly outside still counts while its centre is
    // inside.
    return engine::Rect(engine::Vec2(), engine::winSize()).contains(centreOf(node));
}

std::string describe()
{
    std::string text;
    walkAll([&](Node& node, int depth) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        const engine::Vec2 centre = centreOf(node);
        // An empty string padded to twice the depth makes the indent, so a node at depth 3 starts
        // after six spaces.
        text += fmt::format("{:{}}{} ({:.0f}, {:.0f})", "", 2 * depth, className(node), centre.x, centre.y);
        if (node.getTag() != engine::kNoTag)
            text += fmt::format(" tag {}", node.getTag());
        for (const std::string& detail : {widget ? widget->getName() : "", pictureOf(node), textOf(node)})
            text += detail.empty() ? "" : fmt::format(" \"{}\"", detail);
        text += '\n';
    });
    return text;
}

} // namespace playtest::Sight
