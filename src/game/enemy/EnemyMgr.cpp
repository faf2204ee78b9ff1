/*
 * Runs the units on stage: a step sweeps out finished enemies and then may bring in a new one, by
 * the timeline's clock or at random. A timeline group that is due goes from getStrategyByTime
 * through GenerateEnemyWithRule to admit, which parks the unit in the current pace holder or
 * passes it to addEnemyToScene. There it joins the sprite batch for its id, is listed and raises
 * its first events. Both modes share the cursor and the clock, which loadStrategy rewinds.
 */
#include "game/enemy/EnemyMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/SpriteBatch.h"
#include "game/data/Random.h"
#include "game/data/rule/RuleNpc.h"
#include "game/enemy/EnemyPaceHolder.h"
#include "game/enemy/EnemyRuleFiles.h"
#include "game/enemy/EnemySheet.h"

#include <utility>

namespace {

/// Added to an enemy id for the key of its shadows' batch.
constexpr int kShadowKey = 1000;
constexpr float kSpawnInterval = 0.5f;

/// A batch is in its layer only while it has something to draw.
void joinBatch(engine::Node& sprite, engine::SpriteBatch& batch, engine::Layer& layer)
{
    batch.addChild(&sprite);
    if (!batch.getParent())
        layer.addChild(&batch);
}

void leaveBatch(engine::Node* sprite)
{
    auto* batch = sprite ? dynamic_cast<engine::SpriteBatch*>(sprite->getParent()) : nullptr;
    if (!batch)
        return;
    sprite->removeFromParent();
    // The batch stays in m_batches, so the next enemy with the same key can use it again.
    if (batch->getChildren().empty())
        batch->removeFromParent();
}

} // namespace

Singleton<EnemyMgr> EnemyMgr::m_enemyMgrInstance;

EnemyMgr* EnemyMgr::shareEnemyMgr()
{
    return m_enemyMgrInstance.get([] { return engine::make<EnemyMgr>(); });
}

void EnemyMgr::destroyInstance()
{
    m_enemyMgrInstance.destroy();
}

EnemyMgr::EnemyMgr()
    : m_airLayer(engine::Layer::create())
    , m_shadowLayer(engine::Layer::create())
    , m_groundLayer(engine::Layer::create())
{
}

EnemyMgr::~EnemyMgr()
{
    clearAllEnemy();
    for (engine::Layer* layer : {m_airLayer, m_shadowLayer, m_groundLayer})
        layer->removeFromParent();
}

void EnemyMgr::loadStrategy()
{
    m_cursor = 0;
    m_clock = 0;
    m_generating = true;
    m_started = false;
}

EnemyMgr::StrategyGroup EnemyMgr::timeline()
{
    // Asked for each time, because the reader is replaced whenever rules are loaded, successfully or not.
    return RuleNpc::getLoadFlag() ? RuleNpc::shareRulesEngine()->GetStrategyRule() : StrategyGroup();
}

bool EnemyMgr::beginStep()
{
    // The first step after loadStrategy only starts the clock, so that frame's dt, however long,
    // does not count.
    if (!std::exchange(m_started, true)) {
        m_clock = 0;
        return false;
    }
    // Finished units are removed even while generation is off.
    removeFinishedEnemies();
    return m_generating;
}

void EnemyMgr::updateData(float dt)
{
    if (!beginStep() || timeline().empty())
        return;
    // The clock stands still while generation is off, so the timeline resumes where it paused,
    // without a backlog.
    m_clock += dt;
    const StrategyGroup group = getStrategyByTime(m_clock);
    if (group.empty())
        return;
    EnemyNode* enemy = GenerateEnemyWithRule(group);
    if (engine::verify(enemy, "EnemyMgr::updateData create enemy err!"))
        admit(*enemy);
}

void EnemyMgr::admit(EnemyNode& enemy)
{
    // Tested first, so a unit that holds the pace enters at once even while another one holds it.
    if (enemy.isPaceHolder()) {
        enterPaceHolder(&enemy);
        addEnemyToScene(&enemy);
    } else if (m_currentHolder && enemy.isAir()) {
        m_currentHolder->addEnemy(&enemy);
    } else {
        addEnemyToScene(&enemy);
    }
}

EnemyMgr::StrategyGroup EnemyMgr::getStrategyByTime(float clock)
{
    const StrategyGroup table = timeline();
    engine::verify(!table.empty(), "EnemyMgr::getStrategyByTime the strategy total is 0");
    // Only the record at the cursor is looked at, so a later one cannot overtake it, and a second
    // group due at the same time waits for the next step.
    if (m_cursor >= table.size() || ruleSeconds(table[m_cursor].appearTime) > clock)
        return {};

    const int id = table[m_cursor].id;
    const StrategyGroup group = RuleNpc::shareRulesEngine()->GetStrategyRuleById(id);
    if (group.empty()) {
        engine::logError("EnemyMgr::getStrategyByTime GetStrategyRuleById err, m_npc_index is {}, the index is {}",
                         m_cursor, id);
    }
    // Steps over the whole group, whose records must stand together: a group of 3 at cursor 4
    // leaves 7. An id without records still moves on by 1, or the timeline would stall there.
    m_cursor += std::max<std::size_t>(group.size(), 1);
    return group;
}

void EnemyMgr::updateChallenge(float dt)
{
    if (!beginStep())
        return;
    m_clock += dt;
    if (m_clock <= kSpawnInterval)
        return;
    EnemyNode* enemy = GenerateEnemyWithRule(Random::below(EnemyRuleFiles::kEndlessUnits));
    if (engine::verify(enemy, "EnemyMgr::updateChallenge create enemy err!"))
        addEnemyToScene(enemy);
    // Restarting from 0 drops the excess: with steps of 0.2 s a unit comes every 0.6 s. A failed
    // attempt waits out the interval too.
    m_clock = 0;
}

bool EnemyMgr::addEnemyToScene(EnemyNode* enemy)
{
    if (!enemy) {
        engine::log("EnemyMgr::addEnemyToScene the param is err or member is NULL!");
        return false;
    }
    const int id = enemy->getEnemyId();
    engine::SpriteBatch* batch = batchFor(id, id);
    // Leaves before the unit is listed, so m_planeList gains no enemy that cannot be drawn. A
    // shadow without a batch is merely left out.
    if (!batch)
        return false;
    joinBatch(*enemy, *batch, enemy->isAir() ? *m_airLayer : *m_groundLayer);
    // Enemy 12 and its shadow share an image but use batches 12 and 1012, because they belong in
    // different layers.
    if (engine::SpriteBatch* shadows = enemy->getShadow() ? batchFor(id + kShadowKey, id) : nullptr)
        joinBatch(*enemy->getShadow(), *shadows, *m_shadowLayer);
    m_planeList.emplace_back(enemy);

    const engine::Vec2 position = enemy->getPosition();
    enemy->executeEvent(kEnemyOwner, NPC_EVENT_BORN, position, nullptr);
    enemy->executeEvent(kEnemyOwner, NPC_EVENT_MOVE, position, nullptr);
    return true;
}

engine::SpriteBatch* EnemyMgr::batchFor(int key, int enemyId)
{
    if (const auto found = m_batches.find(key); found != m_batches.end())
        return found->second;
    const std::string image = EnemySheet::image(enemyId);
    engine::SpriteBatch* batch = engine::SpriteBatch::create(image);
    if (batch)
        m_batches.emplace(key, batch);
    else
        engine::logError("EnemyMgr::addEnemyToScene create batch err! file is {}", image);
    return batch;
}

void EnemyMgr::removeFinishedEnemies()
{
    const auto isFinished = [](const EnemyNode* enemy) { return enemy->getStatus() == EnemyStatus::Finished; };
    // Unlinking comes before the erase, which may destroy the enemy and with it the way to its
    // shadow.
    for (EnemyNode* enemy : m_planeList) {
        if (isFinished(enemy)) {
            leaveBatch(enemy);
            leaveBatch(enemy->getShadow());
        }
    }
    std::erase_if(m_planeList, isFinished);
}

void EnemyMgr::clearAllEnemy()
{
    // Otherwise the destruction of a holding enemy would put its holder back into the air layer, for the next stage.
    for (EnemyNode* enemy : m_planeList)
        enemy->discardPaceHolder();
    // The current holder is a plain pointer, and the loop above may have dropped what it points
    // to.
    resetPaceHolder();

    for (const auto& [key, batch] : m_batches)
        batch->removeAllChildren();
    m_batches.clear();
    // This also removes released holders, which outPaceHolder has made children of the air layer.
    for (engine::Layer* layer : {m_airLayer, m_shadowLayer, m_groundLayer})
        layer->removeAllChildren();
    m_planeList.clear();
}

EnemyNode* EnemyMgr::getEnemyById(int instanceId) const
{
    const auto found =
        std::ranges::find_if(m_planeList, [&](const EnemyNode* enemy) { return enemy->getInstanceId() == instanceId; });
    return found == m_planeList.end() ? nullptr : found->get();
}

bool EnemyMgr::killEnemyById(int instanceId)
{
    if (EnemyNode* enemy = getEnemyById(instanceId))
        enemy->setStatus(kEnemyOwner, EnemyStatus::Finished);
    return true;
}

void EnemyMgr::enterPaceHolder(EnemyNode* enemy)
{
    if (!engine::verify(enemy, "EnemyMgr::enterPaceHolder the enemy is NULL "))
        return;
    EnemyPaceHolder* holder = EnemyPaceHolder::create(this, enemy->getBirthTime());
    enemy->setPaceHolder(holder);
    // When the newest holder has been released before an older one, parking stays off until that one goes too.
    if (m_openHolders++ == 0 || m_currentHolder)
        m_currentHolder = holder;
}

void EnemyMgr::outPaceHolder(EnemyPaceHolder* holder)
{
    if (!engine::verify(holder, "EnemyMgr::outPaceHolder the paceHolder is NULL"))
        return;
    // With holder A open and then B, the end of A leaves B collecting, while the end of B stops
    // parking although A is still open.
    if (m_openHolders <= 1 || holder == m_currentHolder)
        m_currentHolder = nullptr;
    // The dying enemy gives up its reference, so the layer now keeps the holder alive.
    m_airLayer->addChild(holder);
    holder->scheduleUpdate();
    // The floor matters when resetPaceHolder has zeroed the count while enemies still own holders.
    m_openHolders = std::max(m_openHolders - 1, 0);
}

void EnemyMgr::resetPaceHolder()
{
    m_openHolders = 0;
    m_currentHolder = nullptr;
}
