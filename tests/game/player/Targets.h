#pragma once

#include "game/combat/BarrageMgr.h"
#include "game/enemy/EnemyMgr.h"

/// An enemy that stands still and holds its fire. Its outline is a cross, 160 px wide.
struct Dummy {
    engine::Vec2 place;
    int life = 1'000'000;
    int sizeClass = 0;
    int category = EnemyCategory::kAir;
};

EnemyNode* addEnemy(const Dummy& dummy);
int damageOf(const EnemyNode* enemy);

/// An enemy bullet that flies straight down.
BulletBase* addEnemyBullet(engine::Vec2 place, float speed = 0, int power = 10);

/// The player's bullets in play that are of that class.
template <typename Bullet>
std::vector<Bullet*> playerBullets()
{
    std::vector<Bullet*> found;
    for (BulletBase* bullet : BarrageMgr::shareBarrageMgr()->getPlayerBarrage()) {
        if (auto* match = dynamic_cast<Bullet*>(bullet); match && match->getVaild())
            found.push_back(match);
    }
    return found;
}
