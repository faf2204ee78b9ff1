#pragma once

#include "engine/scene/Layer.h"
#include "game/enemy/EnemyNode.h"
#include "game/util/Singleton.h"

#include <map>
#include <span>
#include <vector>

namespace engine {
class SpriteBatch;
}
struct EnemyRule;
struct StrategyRule;

/// In order of entry.
using EnemyList = std::vector<engine::RefPtr<EnemyNode>>;

/// Turns the stage's timeline, or the endless mode's dice, into enemies; owns their layers and the list of those on
/// stage, and removes the finished ones. It has no clock: its owner calls `updateData` or `updateChallenge`.
class EnemyMgr : public engine::Object {
public:
    /// The records of one group, which describe one enemy.
    using StrategyGroup = std::span<const StrategyRule>;

    static EnemyMgr* shareEnemyMgr();
    /// Drops the instance, if any, with its enemies and layers; the next use makes a new one.
    static void destroyInstance();

    EnemyMgr();
    ~EnemyMgr() override;

    /// Rewinds the timeline to the start of the stage rules now loaded, and switches generation on.
    void loadStrategy();
    /// One frame of the timeline: at most one group enters.
    void updateData(float dt);
    /// One frame of the endless mode.
    void updateChallenge(float dt);
    /// Off stops the timeline, the endless spawner and the playback of parked enemies.
    void setGenerateEnemyFlag(bool generate) { m_generating = generate; }
    bool getGenerateEnemyFlag() const { return m_generating; }

    /// Takes the next group off the timeline if it is due; empty otherwise.
    StrategyGroup getStrategyByTime(float clock);
    /// These three give an autoreleased unit that is not on stage yet, or null and a log line for faulty rules.
    EnemyNode* GenerateEnemyWithRule(StrategyGroup group);
    EnemyNode* GenerateEnemyWithRule(int enemyRuleIndex);
    EnemyNode* createEnemyById(int enemyRuleIndex);

    /// Builds the turret of one mount; null when it cannot be built.
    using TurretBuilder = WeaponNode* (*)(int enemyId, const BatteryRule* battery);
    /// Mounts the rule's turrets in order, as `createEnemyById` does. It stops, with a log line, at the first mount
    /// whose battery is missing or whose turret is not built, so that the barrages of the enemy's group, which go to
    /// the turrets by their place in the list, still reach the turrets that they were written for.
    static void mountTurrets(EnemyNode& enemy, const EnemyRule& rule, TurretBuilder build = &WeaponNode::create);

    /// Shows, lists and announces the unit. False, with a log line, when it cannot be drawn.
    bool addEnemyToScene(EnemyNode* enemy);

    /// True whether or not there is such a unit.
    bool killEnemyById(int instanceId);
    /// Null when there is none.
    EnemyNode* getEnemyById(int instanceId) const;
    /// Removes every unit, parked ones too.
    void clearAllEnemy();

    engine::Layer* getAirLayer() const { return m_airLayer.get(); }
    engine::Layer* getShadowLayer() const { return m_shadowLayer.get(); }
    engine::Layer* getGroundLayer() const { return m_groundLayer.get(); }
    /// Writable for the upgrade screen, which lists an enemy that it draws and removes itself.
    EnemyList& getEnemyList() { return m_planeList; }

    /// Air units that come due from now on are parked until `enemy` is destroyed.
    void enterPaceHolder(EnemyNode* enemy);
    /// Starts the playback of the units parked in `holder`.
    void outPaceHolder(EnemyPaceHolder* holder);
    /// Stops parking; holders already released play on.
    void resetPaceHolder();

private:
    static StrategyGroup timeline();
    /// False when nothing is to be generated in this frame.
    bool beginStep();
    void admit(EnemyNode& enemy);
    engine::SpriteBatch* batchFor(int key, int enemyId);
    void removeFinishedEnemies();

    static Singleton<EnemyMgr> m_enemyMgrInstance;

    bool m_started = false;
    bool m_generating = true;
    engine::RefPtr<engine::Layer> m_airLayer;
    engine::RefPtr<engine::Layer> m_shadowLayer;
    engine::RefPtr<engine::Layer> m_groundLayer;
    EnemyList m_planeList;
    std::map<int, engine::RefPtr<engine::SpriteBatch>> m_batches;
    std::size_t m_cursor = 0; ///< The next record of the timeline; in the endless mode the number of spawns.
    float m_clock = 0;
    int m_openHolders = 0;
    EnemyPaceHolder* m_currentHolder = nullptr; ///< Where air units are parked; null while they enter freely.
};
