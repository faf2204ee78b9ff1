// A node's per-frame update and its actions.
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

/// Nodes in the order in which they joined. Each knows its own slot, so that leaving costs nothing and is safe
/// in the middle of a pass.
class NodeRoster {
public:
    static NodeRoster& acting()
    {
        static auto* roster = new NodeRoster(&Node::m_actionSlot);
        return *roster;
    }

    static NodeRoster& updating()
    {
        static auto* roster = new NodeRoster(&Node::m_updateSlot);
        return *roster;
    }

    void add(Node& node)
    {
        if (node.*m_slot != Node::kUnlisted)
            return;
        node.*m_slot = static_cast<int>(m_nodes.size());
        m_nodes.push_back(&node);
    }

    void remove(Node& node)
    {
        if (node.*m_slot != Node::kUnlisted)
            m_nodes[static_cast<std::size_t>(std::exchange(node.*m_slot, Node::kUnlisted))] = nullptr;
    }

    /// Closes the gaps, and fixes who takes part in this frame's pass.
    void beginFrame()
    {
        std::erase(m_nodes, nullptr);
        m_due = m_nodes.size();
        for (std::size_t slot = 0; slot < m_due; ++slot)
            m_nodes[slot]->*m_slot = static_cast<int>(slot);
    }

    void callRunning(void (Node::*method)(float), float dt)
    {
        for (std::size_t slot = 0; slot < m_due; ++slot) {
            if (const RefPtr<Node> node(m_nodes[slot]); node && node->m_running)
                (node.get()->*method)(dt);
        }
    }

private:
    explicit NodeRoster(int Node::*slot)
        : m_slot(slot)
    {
    }

    int Node::*m_slot;
    std::vector<Node*> m_nodes;
    std::size_t m_due = 0;
};

void Node::advanceAll(float dt)
{
    NodeRoster::acting().beginFrame();
    NodeRoster::updating().beginFrame();
    NodeRoster::acting().callRunning(&Node::stepActions, dt);
    NodeRoster::updating().callRunning(&Node::update, dt);
}

void Node::scheduleUpdate()
{
    NodeRoster::updating().add(*this);
}

void Node::unscheduleUpdate()
{
    NodeRoster::updating().remove(*this);
}

void Node::update(float /*dt*/) {}

void Node::unscheduleAll()
{
    Scheduler::unscheduleAll(this);
    unscheduleUpdate();
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    RefPtr<Action> kept(action);
    if (Node* busyWith = action->getTarget())
        busyWith->stopAction(action);
    if (!isRunningAction(action))
        m_actions.push_back(std::move(kept));
    NodeRoster::acting().add(*this);
    action->startWithTarget(this);
    return action;
}

void Node::stopAction(Action* action)
{
    if (!isRunningAction(action))
        return;
    const RefPtr<Action> stopped(action);
    std::erase(m_actions, action);
    if (m_actions.empty())
        NodeRoster::acting().remove(*this);
    stopped->stop();
}

void Node::stopActionByTag(int tag)
{
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions()
{
    NodeRoster::acting().remove(*this);
    for (const auto& action : std::exchange(m_actions, {}))
        action->stop();
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_actions, [tag](const auto& action) { return action->getTag() == tag; });
    return found == m_actions.end() ? nullptr : found->get();
}

bool Node::isRunningAction(const Action* action) const
{
    return std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end();
}

void Node::stepActions(float dt)
{
    // A copy, because an action may start and stop others. Passes do not nest, so one buffer serves every node.
    static auto& due = *new std::vector<RefPtr<Action>>;
    due = m_actions;
    for (const auto& action : due) {
        if (!m_running || !isRunningAction(action))
            continue;
        action->step(dt);
        if (action->isDone())
            stopAction(action);
    }
    due.clear();
}

} // namespace engine
