/*
 * Rewinds a barrage's clock and state, and passes settings on to its prototypes.
 */
#include "game/combat/BarrageBase.h"

void BarrageBase::restartBarrage()
{
    m_clock = 0;
    m_state = 0;
    m_running = true;
}

void BarrageBase::setOwnerId(int ownerId)
{
    for (BulletBase* prototype : m_prototypes)
        prototype->setOwnerId(ownerId);
}

void BarrageBase::setHitFlag(bool counts)
{
    for (BulletBase* prototype : m_prototypes)
        prototype->setHitFlag(counts);
}

BulletBase* BarrageBase::getBulletInstance() const
{
    // Half the size, rounded down: index 1 of three, index 2 of four.
    return m_prototypes.empty() ? nullptr : m_prototypes[m_prototypes.size() / 2].get();
}
