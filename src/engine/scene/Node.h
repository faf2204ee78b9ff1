#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

/// An element of the scene tree. A parent owns its children.
///
/// A node's position is where its anchor lies in its parent, measured from the parent's lower left corner.
/// Its update, timers and actions run only while it is in the running scene, visible or not, and do not keep it
/// alive; during one of those calls it may remove itself or any other node, and lives until the call returns.
class Node : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;
    /// A node that is deleted directly while it has a parent leaves that parent first.
    ~Node() override;

    static Node* create() { return engine::create<Node>(); }
    /// Not virtual: `create<T>` calls T's own.
    bool init() { return true; }

    // The two forms of the position are separate: neither calls the other. A class that overrides one form
    // needs `using Node::setPosition;` and `using Node::getPosition;` to keep the other in view.
    virtual void setPosition(Vec2 position);
    virtual void setPosition(float x, float y);
    virtual Vec2 getPosition() const { return m_position; }
    virtual void getPosition(float* x, float* y) const;
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    /// Clockwise degrees about the anchor.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    /// As a fraction of the content size.
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    /// When set, the position places the lower left corner and the anchor is only the pivot. Layers set it.
    void setPlacedByCorner(bool byCorner);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }

    /// Hides the children too. Opacity and colour are the node's own.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color color) { m_color = color; }
    Color getColor() const { return m_color; }

    /// From the node's own space to its parent's.
    const Transform& localTransform() const;
    Transform worldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return worldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }
    /// The content's upright box in the parent's space.
    Rect boundingBox() const { return localTransform().bounds({Vec2(), m_contentSize}); }

    /// Without `z` or `tag` the child keeps its own. A null child, or one that has a parent, fails an assertion
    /// and is not added.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Null, a stranger or an absent tag is ignored. Without clean-up the child's timers and actions only wait.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return m_parent; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    /// Null also when the child is no T.
    template <typename T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_z; }
    /// Negative z draws before the parent; equal z draws in order of addition, and this counts as one.
    void setZOrder(int z);

    /// True between `onEnter` and `onExit`. Overrides of these call the base.
    bool isRunning() const override { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    /// Cancels the update, timers and actions of the node and of all below it.
    virtual void cleanup();

    /// Calls `update` every frame, from the next on, in order of scheduling.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    /// Timers; see `Scheduler`. `repeats` n gives n + 1 calls, the first after `delay`.
    template <typename T, typename Signature>
    void schedule(Signature T::*method, float interval = 0, int repeats = Timing::kForever, float delay = -1)
    {
        Scheduler::schedule(static_cast<T*>(this), method, {interval, repeats, delay});
    }
    template <typename T, typename Signature>
    void scheduleOnce(Signature T::*method, float delay = 0)
    {
        Scheduler::schedule(static_cast<T*>(this), method, Timing::once(delay));
    }
    template <typename Method>
    void unschedule(Method method)
    {
        Scheduler::unschedule(this, method);
    }
    template <typename Method>
    bool isScheduled(Method method) const
    {
        return Scheduler::isScheduled(this, method);
    }
    /// The timers and the update.
    void unscheduleAll();

    /// Starts the action, from its beginning if it is running already, and returns it. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    bool isRunningAction(const Action* action) const;
    int runningActionCount() const { return static_cast<int>(m_actions.size()); }

    /// Draws the node and its children. Drawing must change no game state.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node's own picture.
    virtual void draw(Renderer& renderer, const Transform& toWorld);

    /// The director's call, once a frame: every running node's actions, then every scheduled update.
    static void advanceAll(float dt);

private:
    friend class NodeRoster;
    static constexpr int kUnlisted = -1;

    void insertChild(Node* child);
    RefPtr<Node> takeChild(const Node* child);
    void stepActions(float dt);

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_contentSize;
    float m_rotation = 0;
    mutable Transform m_transform;
    mutable bool m_axesStale = false;
    bool m_placedByCorner = false;
    bool m_visible = true;
    bool m_running = false;
    std::uint8_t m_opacity = kOpaque;
    Color m_color;

    int m_z = 0;
    int m_tag = kNoTag;
    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;

    std::vector<RefPtr<Action>> m_actions;
    int m_actionSlot = kUnlisted;
    int m_updateSlot = kUnlisted;
};

} // namespace engine
