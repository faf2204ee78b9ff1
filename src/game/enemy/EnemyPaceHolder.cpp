/*
 * Releases parked enemies into the scene by comparing a clock, which continues from the given
 * start time, with each one's birth time.
 */
#include "game/enemy/EnemyPaceHolder.h"

#include "engine/core/Log.h"
#include "game/enemy/EnemyMgr.h"

EnemyPaceHolder* EnemyPaceHolder::create(EnemyMgr* manager, float startTime)
{
    return engine::create<EnemyPaceHolder>(manager, startTime);
}

bool EnemyPaceHolder::init(EnemyMgr* manager, float startTime)
{
    m_manager = manager;
    m_clock = startTime;
    return engine::verify(manager, "EnemyPaceHolder::create the enemyMgr is NULL");
}

void EnemyPaceHolder::addEnemy(EnemyNode* enemy)
{
    if (engine::verify(enemy, "EnemyPaceHolder::addEnemy the enemy is NULL"))
        m_queue.emplace_back(enemy);
}

void EnemyPaceHolder::update(float dt)
{
    // The clock stands still too, so the spacing survives a pause.
    if (!m_manager->getGenerateEnemyFlag())
        return;
    if (m_queue.empty()) {
        removeFromParent();
        return;
    }
    m_clock += dt;
    // Only the front is checked, and at most one enemy enters per step. From a start of 10, a
    // birth time of 12.5 means a wait of about 2.5 seconds.
    if (m_clock > m_queue.front()->getBirthTime()) {
        m_manager->addEnemyToScene(m_queue.front());
        m_queue.pop_front();
    }
}
