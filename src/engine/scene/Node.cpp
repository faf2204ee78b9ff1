// A node's place in space and in the tree.
#include "engine/scene/Node.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

using Children = std::vector<RefPtr<Node>>;

Node::~Node()
{
    if (m_parent) {
        // The parent's reference is the last thing to touch the count, and must not start a second deletion.
        retain();
        m_parent->takeChild(this);
    }
    unscheduleUpdate();
    stopAllActions();

    // The list is emptied and every parent pointer cleared before the first child exits, so that
    // no exit can reach this half-destroyed node through the tree.
    Children orphans = std::exchange(m_children, {});
    for (const auto& child : orphans)
        child->m_parent = nullptr;
    for (auto& child : orphans) {
        // An earlier sibling's exit may have given this child a new parent, in which case it goes
        // on running there.
        if (child->m_running && !child->m_parent)
            child->onExit();
        child.reset();
    }
}

void Node::setPosition(Vec2 position)
{
    m_position = position;
}

void Node::setPosition(float x, float y)
{
    m_position = {x, y};
}

void Node::getPosition(float* x, float* y) const
{
    *x = m_position.x;
    *y = m_position.y;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_axesStale = true;
}

void Node::setScale(float scale)
{
    m_scale = {scale, scale};
    m_axesStale = true;
}

void Node::setScaleX(float scale)
{
    m_scale.x = scale;
    m_axesStale = true;
}

void Node::setScaleY(float scale)
{
    m_scale.y = scale;
    m_axesStale = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    m_anchor = anchor;
}

void Node::setPlacedByCorner(bool byCorner)
{
    m_placedByCorner = byCorner;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

const Transform& Node::localTransform() const
{
    // Sine and cosine are worked out again only after a turn or a change of scale. The origin is
    // computed on each call, which is why position, anchor and size need not mark anything stale.
    if (std::exchange(m_axesStale, false)) {
        const float sine = std::sin(toRadians(m_rotation));
        const float cosine = std::cos(toRadians(m_rotation));
        // Positive degrees turn clockwise with y upwards: at 90 the x axis becomes (0, -1).
        m_transform.xAxis = Vec2(cosine, -sine) * m_scale.x;
        m_transform.yAxis = Vec2(sine, cosine) * m_scale.y;
    }
    const Vec2 pivot(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    // Puts the anchor on the position or, when placed by corner, where it would lie without turn
    // and scale. For a width of 100, a central anchor, position 200 and scale 2, the origin's x is
    // 200 - 100 = 100, or 200 + 50 - 100 = 150 by corner.
    m_transform.origin = m_position + ((m_placedByCorner ? pivot : Vec2()) - m_transform.applyToVector(pivot));
    return m_transform;
}

Transform Node::worldTransform() const
{
    return m_parent ? m_parent->worldTransform() * localTransform() : localTransform();
}

void Node::addChild(Node* child)
{
    // The shorter overloads keep the child's own order and tag, and let a null through to the
    // check in the last one.
    addChild(child, child ? child->m_z : 0);
}

void Node::addChild(Node* child, int z)
{
    addChild(child, z, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!verify(child, "the child is null") || !verify(!child->m_parent, "the child already has a parent"))
        return;
    child->m_z = z;
    child->m_tag = tag;
    child->m_parent = this;
    // Linked and listed before it enters, so that its `onEnter` already finds its parent and
    // place.
    insertChild(child);
    if (m_running && !child->m_running) {
        // Its own `onEnter` may remove the child, which could drop the last reference in the
        // middle of the call.
        const RefPtr<Node> alive(child);
        child->onEnter();
    }
}

void Node::removeChild(Node* child, bool cleanUp)
{
    // Out of the list first, so that removing it again from its own exit does nothing.
    const RefPtr<Node> removed = takeChild(child);
    if (!removed)
        return;
    // Exit and clean-up may release this node too, and the removed child still points to it until
    // the end.
    const RefPtr<Node> alive(this);
    if (removed->m_running)
        removed->onExit();
    if (cleanUp)
        removed->cleanup();
    // Cleared last, so that exit and clean-up can still reach the parent. Until then `addChild`
    // refuses the node elsewhere.
    removed->m_parent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanUp)
{
    removeChild(getChildByTag(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp)
{
    const RefPtr<Node> alive(this);
    // A copy, because each removal changes the list. A child that an earlier exit has already
    // removed is passed over, and one added meanwhile stays.
    Children children = m_children;
    for (auto& child : children) {
        removeChild(child, cleanUp);
        child.reset();
    }
}

void Node::removeFromParent(bool cleanUp)
{
    // The parent's reference may have been the last, so this node must not be used after the call.
    if (m_parent)
        m_parent->removeChild(this, cleanUp);
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_children, [tag](const auto& child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z)
{
    m_z = z;
    if (!m_parent)
        return;
    // Taken out and put back to keep the list sorted; the reference keeps the node alive in
    // between. A node that is just being removed is no longer listed and is not put back.
    if (const RefPtr<Node> self = m_parent->takeChild(this))
        m_parent->insertChild(this);
}

void Node::insertChild(Node* child)
{
    // Behind siblings of equal order, so that later ones are drawn on top: a 0 added to 0, 0, 2
    // goes third. `visit` depends on this sorting.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                                        [](int z, const auto& sibling) { return z < sibling->m_z; });
    m_children.emplace(place, child);
}

RefPtr<Node> Node::takeChild(const Node* child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return nullptr;
    // The parent pointer is left alone: removal clears it later, and reordering keeps it.
    RefPtr<Node> taken = std::move(*found);
    m_children.erase(found);
    return taken;
}

void Node::onEnter()
{
    // Set before the loop, so that a child added by another's `onEnter` enters through `addChild`.
    m_running = true;
    for (const auto& child : Children(m_children)) {
        // The copy keeps the children alive while their hooks change the tree. The loop stops
        // entering them once this node has exited, and skips those that have left or have entered
        // already.
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit()
{
    m_running = false;
    for (const auto& child : Children(m_children)) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
}

void Node::cleanup()
{
    unscheduleAll();
    stopAllActions();
    for (const auto& child : Children(m_children))
        child->cleanup();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!m_visible)
        return;
    const Transform toWorld = parentToWorld * localTransform();
    // Children below 0 lie under this node's own drawing, the rest over it: with -1, 0 and 3, the
    // node is drawn after the first. The loops walk the live list, so drawing must not add, remove
    // or reorder children.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

void Node::draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

} // namespace engine
