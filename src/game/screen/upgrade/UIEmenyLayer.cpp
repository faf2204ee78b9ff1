/*
 * Stages a small fight between the preview plane and one enemy, using the bullet, explosion, item
 * and enemy managers that are shared with the game. Entering attaches their layers, loads the
 * rules and builds the enemy; leaving takes all of that apart again, so the two must stay matched.
 * In between, each update moves the bullets and items and then tests for hits. What a hit looks
 * like is decided by the callbacks registered here.
 */
#include "game/screen/upgrade/UIEmenyLayer.h"

#include "engine/core/Log.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/ItemNames.h"
#include "game/data/PlaneType.h"
#include "game/data/rule/RuleNpc.h"
#include "game/data/rule/RulePlayer.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/effect/BoomLayer.h"
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/EnemyMgr.h"
#include "game/enemy/EnemyNode.h"
#include "game/enemy/EnemyRuleFiles.h"
#include "game/enemy/EnemySheet.h"
#include "game/player/PlayerBase.h"
#include "game/screen/Preview.h"
#include "game/screen/upgrade/FloatAction.h"
#include "game/stage/GrivoGameMgr.h"

#include <array>

namespace {

using EnemyRuleFiles::kPreviewEnemy;
constexpr int kInstanceId = 1;
constexpr engine::Vec2 kEnemyPosition{320, 740};
constexpr float kFacingDown = 180;
constexpr float kDriftRange = 8;
constexpr float kDriftSpeed = 10;
// Stands for the plane's type when the sandbox has no plane.
constexpr int kNoPlane = -1;

constexpr int kBulletZ = 1;
constexpr int kBoomZ = 2;
constexpr int kItemZ = 3;

// Where a turret sits relative to the enemy, and the direction in degrees in which it fires.
struct Mount {
    engine::Vec2 offset;
    float direction;
};

// The directions lie ten degrees to either side of -90, so the two turrets mirror each other.
constexpr std::array kMounts{Mount{{-75, 0}, -80}, Mount{{75, 0}, -100}};

const BarrageRule& showBarrage()
{
    // Static because arm() hands out its address, which must stay valid for as long as a barrage
    // uses it.
    static const BarrageRule rule{
        .fan = 0,
        .fanCount = 3,
        .fanStep = 15,
        .swingAngle = 0,
        .speedScaleStep = -1,
        .burstWait = 1000,
        .bursts = kRuleNone,
        .shotsPerBurst = 4,
        .shotInterval = 200,
        .bulletPower = 50,
        .bulletSpeed = 512,
    };
    return rule;
}

/// A silent gun that cannot be hit, with one muzzle at its centre.
const BatteryRule& showTurret()
{
    static const BatteryRule rule{.firstFrame = 0, .lastFrame = 0, .holes = {RulePoint{0, 0}}};
    return rule;
}

void arm(EnemyNode& enemy)
{
    for (const Mount& mount : kMounts) {
        WeaponNode* turret = WeaponNode::createEx(kPreviewEnemy, &showTurret());
        // Gives up at the first failure and leaves the enemy with the turrets mounted so far.
        if (!turret)
            return;
        turret->setBarrage(BarrageNpc::create(&showBarrage()));
        enemy.addWeaponNode(turret, mount.offset);
        turret->setFireDirection(mount.direction);
        // Firing starts last, once the turret has its barrage, its place and its direction.
        turret->startFire();
    }
}

/// The power weapons that work on enemy bullets.
bool needsEnemyFire(int planeType)
{
    return planeType == PlaneType::kGo229 || planeType == PlaneType::kHen || planeType == PlaneType::kP40;
}

} // namespace

void UIEmenyLayer::setPlayer(PlayerBase* plane)
{
    // Keeps a reference to the plane. The handler registered with it is static, so the plane holds
    // no pointer to this layer.
    m_plane.reset(plane);
    if (plane)
        plane->registerEventCallBack(PlayerCallBack);
}

int UIEmenyLayer::planeType() const
{
    return m_plane ? m_plane->getPlaneType() : kNoPlane;
}

void UIEmenyLayer::onEnter()
{
    Layer::onEnter();
    // The order matters: the layers must be in place and the old enemy rules dropped before
    // updateShowEnemy reads the preview's rules and builds from them. Updates begin once all of
    // that exists.
    initGameData();
    LoadingEnemyRes();
    updateShowEnemy();
    scheduleUpdate();
}

void UIEmenyLayer::onExit()
{
    Layer::onExit();
    UnLoadingEnemyRes();
}

void UIEmenyLayer::initGameData()
{
    Preview::borrowEffectLayers(*this, kBulletZ, kBoomZ);
    ItemSystem* items = ItemSystem::shareItemSystem();
    // This handler captures the layer, so UnLoadingEnemyRes has to replace it before the layer
    // goes away.
    items->registerCallBack([this](ItemNode* item) { ItemCallBack(*item); });
    // A node can have only one parent, so the shared item system leaves its previous one before it
    // is added here.
    items->removeFromParent();
    addChild(items, kItemZ);

    // Weapon and player rules are read only if nobody has loaded them yet, and they stay loaded on
    // exit.
    if (!RuleWeapon::getLoadFlag())
        RuleWeapon::shareRuleWeapon()->LoadRule(RuleWeapon::kPath);
    if (!RulePlayer::getLoadFlag())
        RulePlayer::shareRulePlayer()->LoadRule(RulePlayer::kPath);
}

void UIEmenyLayer::LoadingEnemyRes()
{
    EnemySheet::load(kPreviewEnemy);
    // Drops enemy rules left by a stage, so that updateShowEnemy loads the preview's file instead
    // of going on with them.
    RuleNpc::destroyInstance();
    // The handler stays registered until the next stage replaces it, so it must not refer to this layer.
    EnemyNode::registerCallBack(
        [type = planeType()](int /*owner*/, NpcEvent event, EnemyNode* enemy, engine::Vec2 position,
                             BulletBase* bullet) { NpcCallback(type, event, *enemy, position, bullet != nullptr); });
}

void UIEmenyLayer::UnLoadingEnemyRes()
{
    removeShowEnemy();
    EnemyMgr::shareEnemyMgr()->getEnemyList().clear();
    // The preview's rules must not be left behind for a stage, which would take them for its own.
    RuleNpc::destroyInstance();

    Preview::clearEffects();
    removeChild(BarrageMgr::shareBarrageMgr()->getBarrageLayer());
    removeChild(BoomLayer::shareBoomLayer());

    ItemSystem* items = ItemSystem::shareItemSystem();
    items->clearItems(ITEM_KIND_ALL);
    // The empty handler releases the one that captured this layer.
    items->registerCallBack({});
    removeChild(items);
    GrivoGameMgr::shareGrivoGameMgr()->SetEenemyHited(0);
}

void UIEmenyLayer::removeShowEnemy()
{
    std::erase(EnemyMgr::shareEnemyMgr()->getEnemyList(), m_enemy);
    removeChild(m_enemy);
    // Released last, because both steps above find the enemy by this pointer.
    m_enemy.reset();
}

void UIEmenyLayer::updateShowEnemy()
{
    if (!RuleNpc::getLoadFlag())
        RuleNpc::shareRulesEngine()->LoadRule(EnemyRuleFiles::kPreviewPath);
    removeShowEnemy();

    const EnemyRule* rule = RuleNpc::shareRulesEngine()->GetEnemyRuleById(kPreviewEnemy);
    // Without a rule there is no enemy. The layer goes on without one, which is why its other
    // methods test `m_enemy`.
    m_enemy.reset(rule ? EnemyNode::create(rule) : nullptr);
    if (!m_enemy) {
        engine::log("UIEmenyLayer::updateShowEnemy get rule err! the index is {}", kPreviewEnemy);
        return;
    }
    m_enemy->setRotation(kFacingDown);
    arm(*m_enemy);
    addChild(m_enemy);
    m_enemy->setPosition(kEnemyPosition.x, kEnemyPosition.y);
    // Drifts about 8 pixels to each side, so x stays near 312 to 328.
    m_enemy->runAction(FloatAction::create(kEnemyPosition, kDriftRange, kDriftSpeed));
    m_enemy->setInstanceId(kInstanceId);
    EnemyMgr::shareEnemyMgr()->getEnemyList().push_back(m_enemy);
}

void UIEmenyLayer::update_show_enemy(const std::string& gradeKey)
{
    updateShowEnemy();
    // arm() has already started the turrets, so the choice here is whether to leave them firing.
    // Defence needs bullets to take, and a power weapon needs them only on the planes listed in
    // needsEnemyFire; for the attack grade they are stopped.
    const bool fires = gradeKey == GradeKey::kDefense || (gradeKey == GradeKey::kXuli && needsEnemyFire(planeType()));
    if (!m_enemy || fires)
        return;
    for (WeaponNode* turret : m_enemy->getWeaponList())
        turret->stopFire();
}

void UIEmenyLayer::update(float dt)
{
    // Bullets and items move first, so that hits are tested at their new places.
    BarrageMgr::shareBarrageMgr()->updateData(dt);
    ItemSystem::shareItemSystem()->update(dt);
    collisionDetection();
}

void UIEmenyLayer::collisionDetection()
{
    const BarrageMgr& registry = *BarrageMgr::shareBarrageMgr();
    if (m_enemy && m_enemy->getStatus() == EnemyStatus::Finished) {
        // A finished enemy is only hidden and no longer tested; the next update_show_enemy puts a
        // fresh one in its place.
        m_enemy->setVisible(false);
    } else if (m_enemy) {
        Preview::forEachValid(registry.getPlayerBarrage(), [this](BulletBase& bullet) {
            // The hit test comes first so that it runs for persistent bullets too. They strike the
            // enemy but are not used up.
            if (m_enemy->collisionDetect(&bullet) && !bullet.isPersistent())
                bullet.setVaild(false);
        });
    }
    // The screen spends the bullets that hit, when it counts their damage.
    if (m_plane)
        Preview::forEachValid(registry.getEnemyBarrage(),
                              [this](BulletBase& bullet) { m_plane->collisionDetect(&bullet); });
}
