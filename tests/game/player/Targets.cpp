/*
 * Builds enemies and bullets from a few values and hands them to the managers that run the scene,
 * returning the pointer so that a test can go on steering them.
 */
#include "game/player/Targets.h"

#include "game/data/rule/RuleRecords.h"
#include "game/enemy/BulletNpc.h"
#include "game/enemy/TrackNode.h"

EnemyNode* addEnemy(const Dummy& dummy)
{
    constexpr float kForever = 1e5F;
    // Shared by all calls, so each enemy gets its own id, starting at 9001.
    static int lastId = 9000;

    EnemyRule rule;
    rule.life = dummy.life;
    rule.score = 100;
    rule.sizeClass = static_cast<std::int16_t>(dummy.sizeClass);
    rule.category = static_cast<std::int16_t>(dummy.category);
    rule.outline = {{{-80, 0}, {80, 0}, {0, -20}, {0, 20}}};

    EnemyNode* enemy = EnemyNode::create(&rule);
    enemy->setInstanceId(++lastId);
    // Start and end of the track are the same point, which keeps the enemy in place.
    enemy->addTrackNode(TrackNode::create(0, dummy.place.x, dummy.place.y, dummy.place.x, dummy.place.y, kForever));
    enemy->initPosition();
    EnemyMgr::shareEnemyMgr()->addEnemyToScene(enemy);
    return enemy;
}

int damageOf(const EnemyNode* enemy)
{
    return enemy->getMaxLife() - enemy->getLife();
}

BulletBase* addEnemyBullet(engine::Vec2 place, float speed, int power)
{
    constexpr int kDown = 270;
    BulletBase* bullet = BulletNpc::create(0, power, 0, 0);
    bullet->setPosition(place);
    bullet->setSpeedWithAngle(kDown, speed);
    bullet->setRotate(kDown);
    BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Enemy, bullet);
    return bullet;
}
