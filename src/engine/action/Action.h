#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

/// Something that happens to a node over a time. An action can be kept and run again, on one node at a time.
/// A subclass overrides `update` and `clone`, and `startWithTarget` if it reads the node's state at the start.
class Action : public Object {
public:
    explicit Action(float duration = 0);

    /// Sets the duration and rewinds. Always true.
    bool initWithDuration(float duration);
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }

    /// Null unless the action is running.
    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Takes the target and rewinds.
    virtual void startWithTarget(Node* target);
    /// Forgets the target.
    virtual void stop();
    /// One frame. The first is at progress 0, the last at exactly 1; an action of no length has only the last.
    virtual void step(float dt);
    /// Shows the state at `progress`, 0 to 1 (an ease may overshoot).
    virtual void update(float progress) = 0;
    virtual bool isDone() const;

    /// An independent action that does the same, living until the end of the frame unless it is kept.
    virtual Action* clone() const = 0;
    /// The action played backwards, where a subclass defines one; otherwise null, with an error logged.
    virtual Action* reverse() const;

protected:
    /// A copy is not running.
    Action(const Action& source);

    Node* m_target = nullptr;
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_firstTick = true;

private:
    int m_tag = kNoTag;
};

} // namespace engine
