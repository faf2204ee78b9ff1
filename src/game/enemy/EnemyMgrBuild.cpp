/*
 * Assembles complete enemies from the loaded rules, for the timeline and for the endless mode.
 * Both forms of GenerateEnemyWithRule start with createEnemyById, which makes the body and mounts
 * its turrets, and then add identity, orders, life bar and flight. The timeline form takes the
 * flight from all records of the group and arms the turrets last; the endless form makes up one
 * flight down a column and gives out no barrages. A faulty body or timeline flight rejects the
 * enemy, while a faulty turret or barrage only costs firepower.
 */
#include "game/enemy/EnemyMgr.h"

#include "engine/core/Log.h"
#include "game/data/Random.h"
#include "game/data/rule/RuleNpc.h"
#include "game/enemy/AnimationNode.h"
#include "game/enemy/BarrageNpc.h"
#include "game/enemy/TrackNode.h"
#include "game/stage/LifeBar.h"

namespace {

/// Every pickup is a sprite, so a count from a damaged file must not be believed.
constexpr int kLargestDrop = 10000;

constexpr int kEndlessCoins = 3;
// Far longer than an endless flight, which is given 3 seconds at most, so no volley comes due.
constexpr float kEndlessVolleyTime = 100000;
constexpr float kEndlessColumns[] = {20, 80, 140, 200, 260, 320, 380, 440, 500, 560, 620};
constexpr float kEndlessStartY = 1000;
constexpr float kEndlessEndY = -40;
constexpr int kEndlessLargeSeconds = 3;
constexpr float kFacingDown = 180;

const RuleNpc& rules()
{
    return *RuleNpc::shareRulesEngine();
}

TrackNode* segmentOf(const StrategyRule& record)
{
    const TrackRule* track = rules().GetTrackRuleById(record.trackIndex);
    if (!track) {
        engine::logError("EnemyMgr::GenerateEnemyWithRule group {} has no track {}", record.id, record.trackIndex);
        return nullptr;
    }
    const engine::Vec2 start(track->startX, track->startY);
    const engine::Vec2 end(track->endX, track->endY);
    TrackNode* segment = TrackNode::create(track->type, start.x, start.y, end.x, end.y, ruleSeconds(track->duration));
    if (!segment) {
        engine::logError("RuleNpc::updateNpcData TrackNode::create index is {}, track_type is {}", track->index,
                         track->type);
    }
    return segment;
}

AnimationNode* stepOf(const StrategyRule& record)
{
    // A record without an animation still yields a step, because nextSegment drops one step with
    // each segment and the two lists must stay paired.
    if (record.animationIndex == kRuleNone)
        return AnimationNode::createEmpty();
    const AnimationRule* animation = rules().GetAnimationRuleById(record.animationIndex);
    if (!animation) {
        engine::logError("RuleNpc::updateNpcData AnimationNode::create index is {}", record.animationIndex);
        return nullptr;
    }
    return AnimationNode::create(animation->firstFrame, animation->lastFrame, ruleSeconds(animation->runTime),
                                 animation->loop, record.rotation);
}

/// False at the first record whose track or animation is faulty.
bool addFlight(EnemyNode& enemy, EnemyMgr::StrategyGroup group)
{
    for (const StrategyRule& record : group) {
        TrackNode* segment = segmentOf(record);
        AnimationNode* step = segment ? stepOf(record) : nullptr;
        // This catches a missing segment too, since the step is then null.
        if (!step)
            return false;
        enemy.addTrackNode(segment);
        enemy.addAnimationNode(step);
    }
    // Needs the segments in place, as it reads the start of the first one.
    enemy.initPosition();
    return true;
}

void armTurrets(EnemyNode& enemy, const StrategyRule& orders)
{
    const float repeat = ruleSeconds(orders.repeatInterval);
    const auto ids = ruleEntries(orders.barrageIds);
    for (std::size_t turret = 0; turret < ids.size(); ++turret) {
        const auto run = rules().GetBarrageRuleById(ids[turret]);
        if (run.empty()) {
            engine::logError("EnemyMgr::GenerateEnemyWithRule GetBarrageRuleById err, strategy index is {}, "
                             "barrage index is {}",
                             orders.id, ids[turret]);
            // Skipping an entry keeps the places of the rest: if entry 0 is faulty, entry 1 still
            // goes to turret 1.
            continue;
        }
        // Only the first record of the run shapes the barrage.
        BarrageNpc* barrage = BarrageNpc::create(&run.front());
        if (!barrage)
            continue;
        barrage->setRepeatIntervalTime(repeat);
        if (turret >= enemy.getWeaponList().size()) {
            engine::logError("EnemyMgr::GenerateEnemyWithRule is not enought weapon");
            // The index only grows, so the remaining entries would find no turret either.
            return;
        }
        enemy.getWeaponList()[turret]->setBarrage(barrage);
        // The enemy must know the cycle as well, because its own clock restarts all its turrets
        // together.
        enemy.setBarrageCycle(barrage, repeat);
    }
}

} // namespace

void EnemyMgr::mountTurrets(EnemyNode& enemy, const EnemyRule& rule, TurretBuilder build)
{
    for (const EnemyRule::Mount& mount : ruleEntries(rule.mounts)) {
        const BatteryRule* battery = rules().GetBatteryRuleById(mount.batteryIndex);
        if (!battery) {
            engine::logError("EnemyMgr::createEnemyById GetBatteryRuleById err index is {}", mount.batteryIndex);
            return;
        }
        WeaponNode* turret = build(rule.enemyId, battery);
        if (!turret) {
            engine::logError("EnemyMgr::createEnemyById Weapon create err! the index is {}", mount.batteryIndex);
            return;
        }
        // The offset counts from the enemy's place with the body unrotated; setRotation turns it
        // later.
        enemy.addWeaponNode(turret, {mount.x, mount.y});
    }
}

EnemyNode* EnemyMgr::createEnemyById(int enemyRuleIndex)
{
    const EnemyRule* rule = rules().GetEnemyRuleById(enemyRuleIndex);
    if (!rule) {
        engine::logError("RuleNpc::createEnemyById enemyIndex is {}", enemyRuleIndex);
        return nullptr;
    }
    // A negative life or too many coins leaves by the same path as a failed create.
    EnemyNode* enemy = rule->life >= 0 && rule->coins <= kLargestDrop ? EnemyNode::create(rule) : nullptr;
    if (!enemy) {
        engine::logError("EnemyMgr::createEnemyById enemy err! enemyIndex is {}, enemyId is {}", enemyRuleIndex,
                         rule->enemyId);
        return nullptr;
    }
    mountTurrets(*enemy, *rule);
    return enemy;
}

EnemyNode* EnemyMgr::GenerateEnemyWithRule(StrategyGroup group)
{
    if (!engine::verify(!group.empty(), "EnemyMgr::GenerateEnemyWithRule the strategy is NULL"))
        return nullptr;
    // The first record speaks for the whole group, and the others add only track, animation and
    // rotation: a group of three is one enemy with three flight segments.
    const StrategyRule& first = group.front();
    if (std::max({first.bombs, first.shields, first.heals, first.powerUps}) > kLargestDrop) {
        engine::logError("EnemyMgr::GenerateEnemyWithRule group {} drops too many pickups", first.id);
        return nullptr;
    }
    EnemyNode* enemy = createEnemyById(first.enemyIndex);
    if (!enemy) {
        engine::logError("RuleNpc::updateNpcData create enemy err! enemy id is {}", first.enemyIndex);
        return nullptr;
    }

    enemy->setInstanceId(first.id);
    // The cursor has already been moved past this group by getStrategyByTime. In a timeline of ten
    // records, the group holding the tenth therefore sees 10 >= 10 and counts as the last. The
    // birth time is on the stage clock, and enterPaceHolder hands it to the holder.
    enemy->setOrders({.gateBoss = first.gateBoss == 1,
                      .lastGroup = m_cursor >= timeline().size(),
                      .hittable = first.hittable != 0,
                      .linkFlag = first.link,
                      .deathRing = first.deathRing,
                      .firstVolleyTime = ruleSeconds(first.firstVolleyTime),
                      .birthTime = m_clock,
                      .drops = {first.bombs, first.shields, first.heals, first.powerUps}});
    // The rule gives milliseconds, which setSelfKillTime converts; kRuleNone leaves the limit
    // unset.
    if (first.selfKillTime != kRuleNone)
        enemy->setSelfKillTime(static_cast<float>(first.selfKillTime));
    if (enemy->isLargeAircraft())
        enemy->addLifeBar(enemy->isGateBoss() ? LifeBar::kBossStyle : LifeBar::kEnemyStyle);
    // A rejected enemy is autoreleased and not yet listed, so nothing has to be undone.
    if (!addFlight(*enemy, group))
        return nullptr;
    armTurrets(*enemy, first);
    return enemy;
}

EnemyNode* EnemyMgr::GenerateEnemyWithRule(int enemyRuleIndex)
{
    EnemyNode* enemy = createEnemyById(enemyRuleIndex);
    if (!enemy) {
        engine::logError("EnemyMgr::GenerateEnemyWithRule enemy err! enemy index is {}", enemyRuleIndex);
        return nullptr;
    }

    // Counted only once the unit exists, so after loadStrategy the ids run 1, 2, 3 without gaps.
    enemy->setInstanceId(static_cast<int>(++m_cursor));
    EnemyOrders orders;
    orders.firstVolleyTime = kEndlessVolleyTime;
    enemy->setOrders(orders);
    enemy->setCoins(kEndlessCoins);
    if (enemy->isLargeAircraft())
        enemy->addLifeBar(LifeBar::kEnemyStyle);

    const float x = kEndlessColumns[Random::below(std::size(kEndlessColumns))];
    // The way from 1000 to -40 is 1040 units. Size class 0 gets 1 or 2 seconds for it, the others
    // 3, which is about 347 units a second.
    const int seconds = enemy->getSizeClass() == 0 ? 1 + Random::below(2) : kEndlessLargeSeconds;
    enemy->addAnimationNode(AnimationNode::createEmpty());
    enemy->addTrackNode(TrackNode::create(0, x, kEndlessStartY, x, kEndlessEndY, static_cast<float>(seconds)));
    enemy->initPosition();
    // This turns the mounts too: one at (10, 20) comes to lie at (-10, -20).
    enemy->setRotation(kFacingDown);
    return enemy;
}
