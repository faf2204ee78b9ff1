#pragma once

#include "engine/scene/Node.h"

#include <deque>

class EnemyMgr;
class EnemyNode;

/// The air enemies that came due while a pace-holding enemy lived. Once that is gone, the holder joins the scene and
/// lets them enter, spaced as they came due, and then removes itself.
class EnemyPaceHolder : public engine::Node {
public:
    /// `startTime` is the birth time of the holding enemy. The manager must outlive the holder.
    static EnemyPaceHolder* create(EnemyMgr* manager, float startTime);
    bool init(EnemyMgr* manager, float startTime);

    void addEnemy(EnemyNode* enemy);
    void update(float dt) override;

    EnemyMgr& getManager() const { return *m_manager; }

private:
    float m_clock = 0;
    EnemyMgr* m_manager = nullptr;
    std::deque<engine::RefPtr<EnemyNode>> m_queue;
};
