/*
 * Takes a stage's boss from its rule files to the end of its gate. Loading builds the hidden forms
 * and makes the first one current. Each update then advances the clock, tests the player's
 * bullets, notices a death and runs the script, in that order, so a fatal hit is handled in the
 * same frame. Forms are held as children and by reference, and their life bars live outside them,
 * so clean-up has to release all of these.
 */
#include "game/boss/BossMgr.h"

#include "engine/core/Log.h"
#include "game/boss/BossRuleCheck.h"
#include "game/boss/CRAB.h"
#include "game/boss/HAWK.h"
#include "game/boss/UBOAT.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/ItemSystem.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/data/rule/RuleBoss.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/effect/SoundPlayer.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/EnemyEffects.h"
#include "game/stage/GrivoGameMgr.h"

using engine::Vec2;

namespace {

constexpr float kGateSwitchDelay = 5;

BossForm* createForm(BossKind kind)
{
    if (kind == BossKind::Crab)
        return CRAB::create();
    if (kind == BossKind::Uboat)
        return UBOAT::create();
    return HAWK::create();
}

/// A hidden, autoreleased form; null, with a log line, for faulty rules or a missing picture.
BossForm* loadForm(BossKind kind, const std::string& path)
{
    const auto rules = RuleBoss::Create();
    rules->LoadRule(path.c_str());
    // The check must come before the form is built, because the code below takes the first body
    // and motion records without testing for empty tables.
    const auto fault = findBossRuleFault(kind, rules->tables(), RuleWeapon::shareRuleWeapon()->getWeaponMgRuleEx());
    if (!fault.empty()) {
        engine::logError("BossMgr::LoadBoss cannot build the boss of {}: {}", path, fault);
        return nullptr;
    }

    BossForm* form = createForm(kind);
    form->SetBoss(rules->getBossRuleEx());
    form->SetRapidBody(rules->getBossRapidBodyRuleEx().front());
    for (const RapidPartRule& part : rules->getBossRapidPartRuleEx())
        form->SetRapidPart(part);
    // Motion records are read for the crab alone, so other kinds need none.
    if (kind == BossKind::Crab)
        form->SetRapidMotion(rules->getBossRapidMotionRuleEx().front());
    form->SetBarrage(rules->getBossBarrageEx());
    form->setVisible(false);
    // Init comes last because it builds from the records set above. A form that fails is not added
    // to the manager.
    return form->Init(*rules) ? form : nullptr;
}

void showHit(int bulletKind, Vec2 point)
{
    EnemyEffects::playSparks(point);
    const bool firstToss = Random::oneIn(2);
    const bool secondToss = Random::oneIn(2);
    // Both tosses must succeed, so about one hit in four makes a sound.
    if (firstToss && secondToss)
        SoundPlayer::shareSoundPlayer()->Play(SoundId::Hit);
    GrivoGameMgr::shareGrivoGameMgr()->playHitHalo(bulletKind, point);
}

} // namespace

Singleton<BossMgr> BossMgr::m_boss_mgr;

BossMgr* BossMgr::shareBossMgr()
{
    return m_boss_mgr.get([] { return engine::create<BossMgr>(); });
}

// Existence is asked first, since shareBossMgr would otherwise create a manager just to destroy
// it.
void BossMgr::destroyInstance()
{
    // The manager may live until the end of the frame; its forms and their life bars must not.
    if (m_boss_mgr.exists())
        shareBossMgr()->releaseForms();
    m_boss_mgr.destroy();
}

BossMgr::BossMgr() = default;
BossMgr::~BossMgr() = default;

void BossMgr::releaseForms()
{
    // The bars go first: removing the children would not remove them, and the forms are needed to
    // reach them.
    for (BossForm* form : m_forms) {
        if (form)
            form->deleteBossLife();
    }
    removeAllChildren();
    m_forms = {};
    m_current = nullptr;
}

BossMgr* BossMgr::LoadBoss(int scene)
{
    load(scene, false);
    return this;
}

BossMgr* BossMgr::LoadBossBossMode(int scene)
{
    load(scene, true);
    return this;
}

void BossMgr::load(int scene, bool bossMode)
{
    m_clockStarted = false;
    m_scene = scene;
    // Boss mode reuses the ordinary stages under shifted scene numbers: if the first were 100,
    // scene 103 would use the boss of scene 3. m_scene keeps the unshifted number it was given.
    m_stage = findBossStage(bossMode ? scene - SceneId::kFirstBossMode : scene);
    if (!m_stage)
        return;
    // m_forms has two places, so a stage may have at most two forms. Their rule files are
    // consecutive: a firstRule of 7 with two forms loads 7 and 8.
    for (int i = 0; i < m_stage->forms; ++i) {
        BossForm* form = loadForm(m_stage->kind, bossRulePath(m_stage->firstRule + i, bossMode));
        // The loop ends at a failure, so a second form is not loaded when the first one is
        // missing.
        if (!form)
            break;
        addChild(form, i + 1, i);
        m_forms[static_cast<std::size_t>(i)].reset(form);
    }
    m_formIndex = 0;
    m_current = m_forms.front();
}

BossBase* BossMgr::GetCurrentBossHandle() const
{
    return m_state == BossState::NotEntered ? nullptr : m_current.get();
}

BossBase* BossMgr::GetCurrentBossHandleEx() const
{
    return m_current.get();
}

void BossMgr::SetCurrentBossHandle(BossForm* boss)
{
    // m_formIndex and m_forms are left alone, so the achievement check on death still follows the
    // old index.
    m_current.reset(boss);
}

void BossMgr::update(float dt)
{
    if (m_skip)
        return;
    advanceClocks(dt);
    // The update after BattleFinish clears enemy bullets once more, catching those fired since,
    // and then turns itself off. The gate switch is scheduled separately.
    if (m_finished) {
        BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
        Skipupdate();
        return;
    }
    if (!m_current)
        return;

    // A dying boss can still be hit, but KillBlood ignores damage to it.
    if (m_state != BossState::NotEntered && m_state != BossState::Exploding)
        shootBoss();
    // Without the isDying test, a form with no life left would report its death again on later
    // updates.
    if (!isDying() && m_current->IsDead())
        BossDeadCallback();
    runScript();
}

void BossMgr::advanceClocks(float dt)
{
    // The first update after a load sets the clock to 0 and ignores its dt, so loading time does
    // not count: steps of 0.5, 0.02 and 0.02 give 0, 0.02 and 0.04.
    m_clock = m_clockStarted ? m_clock + dt : 0;
    m_clockStarted = true;
    m_frameDelta = m_clock - m_previousClock;
    m_previousClock = m_clock;
    m_waitTimer += m_frameDelta;
    ++m_frames;
}

void BossMgr::shootBoss()
{
    m_current->UnshotRapidBody();
    m_current->UnshotRapidPart();

    BarrageMgr& registry = *BarrageMgr::shareBarrageMgr();
    const BulletList& bullets = registry.getPlayerBarrage();
    // The index advances only past bullets that stay. If the second of three is deleted, the third
    // takes its place at index 1 and is tested next.
    for (std::size_t i = 0; i < bullets.size();) {
        BulletBase& bullet = *bullets[i];
        Vec2 point;
        if (!m_current->CollisionDetect(&bullet, point)) {
            ++i;
            continue;
        }
        if (bullet.getHitFlag())
            GrivoGameMgr::shareGrivoGameMgr()->countEnemyHit();
        showHit(bullet.getKind(), point + EnemyEffects::kHitLift);
        // A persistent bullet stays in the list and can hit again on the next update.
        if (bullet.isPersistent())
            ++i;
        else
            registry.deleteBulletFromScene(BulletGroup::Player, static_cast<int>(i));
    }
}

void BossMgr::BossDeadCallback()
{
    m_current->deleteBossLife();
    if (m_formIndex == 1)
        UIAchievementMgr::check_achievement(E_ACHIEVEMENT_BOMB_KILLS_BOSS);
    // The state changes before the call-back runs, so the call-back already sees the boss as
    // Dying.
    enterState(BossState::Dying);
    if (m_dieCallback)
        m_dieCallback();
}

void BossMgr::DropItems(float x, float y)
{
    const bool lucky = Random::oneIn(2);
    GrivoGameMgr& game = *GrivoGameMgr::shareGrivoGameMgr();
    if (SceneId::isBossMode(game.GetCurrentScene())) {
        game.BossModeDropItems(x, y);
        return;
    }
    const BossStage* stage = findBossStage(game.GetCurrentScene());
    if (!stage)
        return;

    const BossStage::Reward& reward = stage->reward;
    ItemSystem& items = *ItemSystem::shareItemSystem();
    // One toss decides both bombs and shields, so they are offered together or not at all; coins
    // do not depend on it.
    if (lucky) {
        items.addItems(ITEM_KIND_BOMB, reward.bombs, reward.radius, x, y);
        items.addItems(ITEM_KIND_SHIELD, reward.shields, reward.radius, x, y);
    }
    items.addItems(ITEM_KIND_COIN, reward.coins, reward.radius, x, y);
}

void BossMgr::BattleFinish()
{
    BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
    scheduleOnce(&BossMgr::SwitchGateNextUpdate, kGateSwitchDelay);
    m_finished = true;
    enterState(BossState::Gone);
    // This drops only the array's reference; the form can live on as a child or as m_current.
    m_forms.back() = nullptr;
}

void BossMgr::SwitchGateNextUpdate()
{
    GrivoGameMgr::shareGrivoGameMgr()->SendCommand(GAME_COMMAND_GATE_NEXT);
}

void BossMgr::stopSwitchNextGate()
{
    // Only the pending command is cancelled. m_finished stays set, so the fight does not resume.
    unschedule(&BossMgr::SwitchGateNextUpdate);
}
