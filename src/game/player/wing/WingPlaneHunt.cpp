/*
 * Makes a plane hunt one enemy from a station below it. chooseQuarry takes, follows or drops the
 * target kept in m_targetId, and trackTarget adjusts the height in every frame. A change of target
 * is not flown: the plane vanishes briefly and reappears at its new place.
 */
#include "game/player/wing/WingPlane.h"

#include "game/enemy/EnemyMgr.h"

namespace {

constexpr float kVanishSeconds = 0.1F;
constexpr float kBottomEdge = -1e-5F;

/// Where the pair stands, from its quarry.
struct Stations {
    engine::Vec2 left;
    engine::Vec2 right;
};

// An aircraft at (300, 500) puts the left plane at (270, 335) and the right one at (330, 335).
constexpr Stations kBelowAircraft{{-30, -165}, {30, -165}};
constexpr Stations kBelowSurfaceUnit{{-10, -150}, {10, -175}};

EnemyNode* enemyById(int id)
{
    return id == WingPlane::kNoTarget ? nullptr : EnemyMgr::shareEnemyMgr()->getEnemyById(id);
}

} // namespace

EnemyNode* WingPlane::getTrackEnemy(int id, float x, float y)
{
    const EnemyList& enemies = EnemyMgr::shareEnemyMgr()->getEnemyList();
    // The present target is kept while it lives, even if a better one has appeared.
    for (auto enemy = enemies.rbegin(); id != kNoTarget && enemy != enemies.rend(); ++enemy) {
        if ((*enemy)->getInstanceId() == id && (*enemy)->isAlive())
            return *enemy;
    }

    // Either ground is enough, a larger size class or a shorter distance, so the order of the list
    // can affect the choice.
    const auto isBetter = [point = engine::Vec2(x, y)](const EnemyNode& enemy, const EnemyNode& choice) {
        return enemy.getSizeClass() > choice.getSizeClass()
               || GeometryUtil::squaredDistance(enemy.getPosition(), point)
                      < GeometryUtil::squaredDistance(choice.getPosition(), point);
    };
    EnemyNode* choice = nullptr;
    for (EnemyNode* enemy : enemies) {
        if (enemy->isAlive() && (!choice || isBetter(*enemy, *choice)))
            choice = enemy;
    }
    return choice;
}

void WingPlane::chooseQuarry()
{
    const EnemyNode* enemy = getTrackEnemy(m_targetId, m_anchor.x, m_anchor.y);
    if (!enemy && m_targetId == kNoTarget) {
        moveTo(homePosition());
    } else if (enemy && enemy->getInstanceId() != m_targetId) {
        m_targetId = enemy->getInstanceId();
        // A new target must be stored first, as appearCallFunc looks it up by m_targetId.
        appearAtPosition();
    } else if (enemy && aimPointBelow(*enemy).y >= kBottomEdge) {
        moveTo(aimPointBelow(*enemy));
    } else {
        m_targetId = kNoTarget;
        appearAtPosition();
    }
}

void WingPlane::trackTarget(int id)
{
    if (id == kNoTarget)
        moveTo(homePosition());
    else if (const EnemyNode* enemy = enemyById(id))
        moveTo(m_planePosition.x, aimPointBelow(*enemy).y);
}

engine::Vec2 WingPlane::aimPointBelow(const EnemyNode& enemy) const
{
    const Stations& stations = enemy.isAir() ? kBelowAircraft : kBelowSurfaceUnit;
    return enemy.getPosition() + (isLeft() ? stations.left : stations.right);
}

void WingPlane::appearAtPosition()
{
    playAnimation(PlaneLook::Broken);
    scheduleOnce(&WingPlane::appearCallFunc, kVanishSeconds);
}

void WingPlane::appearCallFunc()
{
    // The target is looked up again because it may have gone during the delay; the plane then
    // returns home.
    const EnemyNode* enemy = enemyById(m_targetId);
    const engine::Vec2 place = enemy ? aimPointBelow(*enemy) : homePosition();
    setPosition(place.x, place.y);
    playAnimation(PlaneLook::Normal);
}
