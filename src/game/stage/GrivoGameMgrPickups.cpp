/*
 * Turns items that reach the player into counters, and scatters items when a player crashes or a
 * boss falls. ItemCallBack takes one item, pulls it towards the plane or collects it, and leaves
 * the effect to grant, which updates the run's counters, the status bar, the item system and the
 * user's store. dropItems goes the other way and empties the same run counters back onto the
 * stage. BossModeDropItems settles the boss run, grades it by time, picks a prize row from the
 * configuration and saves the game data.
 */
#include "game/stage/GrivoGameMgr.h"

#include "engine/core/Log.h"
#include "game/combat/ItemNode.h"
#include "game/combat/ItemSystem.h"
#include "game/data/ItemId.h"
#include "game/data/Random.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/DataUIStore.h"
#include "game/effect/SoundPlayer.h"
#include "game/host/ZanvoSdk.h"
#include "game/hud/StatusBar.h"
#include "game/player/PlayerBase.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/stage/StageLayout.h"
#include "game/util/GeometryUtil.h"

namespace {

// Both radii are compared as squares, 2500 and 409600, which spares a square root for each item.
constexpr float kCollectRadius = 50;
constexpr float kMagnetRadius = 640;
constexpr float kMagnetSpeed = 1500;
constexpr int kHighestRaisableGunGrade = 4;

constexpr float kDeathDropRadius = 480;
/// What a death scatters roams until it is picked up: a roam time that is not positive never ends.
constexpr float kDeathDropRoamTime = -1;
constexpr int kLastLifePowerUps = 5;

constexpr float kRewardRadius = 180;
constexpr int kFirstPass = 0;
constexpr int kRepeatPass = 1;
constexpr int kBestGrade = 2;
constexpr const char* kFirstPassEvents[]{"BOSS_BATTLE_1st", "BOSS_BATTLE_2st", "BOSS_BATTLE_3st"};

// Returns null, after logging, when the configuration has no such row, so every caller has to test
// the result.
const ConfigBossModeDesc* findReward(int gate, int pass, int grade)
{
    const auto* reward =
        GameConfig::shareGameConfig()->getConfigBossMode()->getConfigBossModeDescByGrade(gate, pass, grade);
    if (!reward)
        engine::logError("GrivoGameMgr::BossModeDropItems gate {} has no reward for pass {}, grade {}", gate, pass,
                         grade);
    return reward;
}

/// The best grade whose time limit was kept.
int gradeByTime(int gate, float seconds)
{
    // Tries the strictest grade first and stops at the first limit kept. With limits of 60 for
    // grade 2 and 90 for grade 1, a run of 75 fails the first test and returns 1, and a run of 100
    // falls through to 0. A missing row is passed over. The first-pass rows supply the limits even
    // for a grade already passed, because which pass applies is not known until the grade is.
    for (int grade = kBestGrade; grade > 0; --grade) {
        const ConfigBossModeDesc* reward = findReward(gate, kFirstPass, grade);
        if (reward && seconds <= static_cast<float>(reward->useTime))
            return grade;
    }
    return 0;
}

void scatterReward(const ConfigBossModeDesc& reward)
{
    const std::pair<ItemKind, int> prizes[]{{ITEM_KIND_COIN, reward.coin},
                                            {ITEM_KIND_BOMB, reward.bomb},
                                            {ITEM_KIND_REBORN_CARD, reward.relive},
                                            {ITEM_KIND_SPIT, reward.debris},
                                            {ITEM_KIND_SHIELD, reward.shield}};
    for (const auto& [kind, count] : prizes)
        ItemSystem::shareItemSystem()->addItems(kind, count, kRewardRadius, kStageCentre.x, kStageCentre.y);
}

} // namespace

// A dead or frozen plane neither collects nor attracts. For a live one, an item at distance 40
// (1600 squared) is collected, a coin at 300 (90000) is pulled, and one at exactly 50 is still
// pulled rather than collected.
void GrivoGameMgr::ItemCallBack(ItemNode* item)
{
    if (!engine::verify(item != nullptr, "GrivoGameMgr::ItemCallBack the param is NULL"))
        return;
    PlayerBase* plane = localPlayer();
    if (!plane) {
        engine::log("GrivoGameMgr::ItemCallBack the is no role");
        return;
    }
    if (plane->isDead() || plane->isfreezed())
        return;

    const engine::Vec2 target = plane->getPlanePosition();
    const float squaredDistance = GeometryUtil::squaredDistance(target, item->getPosition());
    // In boss mode every kind is drawn to the plane; elsewhere only coins are, and the player has
    // to fly to the rest.
    const bool magnetic = SceneId::isBossMode(m_run.sceneId) || item->getKind() == ITEM_KIND_COIN;
    if (squaredDistance < kCollectRadius * kCollectRadius) {
        // An item that is not real still vanishes on contact, but grants nothing.
        if (item->getReal())
            grant(*item, *plane);
        item->setVaild(false);
    } else if (magnetic && squaredDistance < kMagnetRadius * kMagnetRadius) {
        // The roaming move is stopped first so that it does not compete with the pull. The target
        // is the plane's position at this call, so following a moving plane takes further calls.
        item->stopMove();
        item->moveTo(target.x, target.y, kMagnetSpeed);
    }
}

void GrivoGameMgr::grant(const ItemNode& item, PlayerBase& plane)
{
    ItemSystem* pickups = ItemSystem::shareItemSystem();
    SoundPlayer* sounds = SoundPlayer::shareSoundPlayer();
    const int value = item.getValue();
    // Medals grow by the same amount as the counter. dropItems resets coins, bombs and shields but
    // leaves medals alone, so medals keep what a death takes away.
    const auto collect = [&](GuardedInt& counter, int amount) {
        counter.add(amount);
        m_run.medals.add(amount);
    };

    switch (item.getKind()) {
    case ITEM_KIND_COIN:
        collect(m_run.coins, value);
        m_statusBar->updateCoinCurrent();
        pickups->increaseItemTotall(value);
        if (Random::oneIn(2))
            sounds->Play(SoundId::Coin);
        break;
    case ITEM_KIND_BOMB:
        m_statusBar->IncreaseBbCount();
        collect(m_run.bombs, 1);
        sounds->Play(SoundId::Pickup);
        pickups->increaseItemTotall(1);
        break;
    case ITEM_KIND_POWER_UP:
        // The flag is true up to grade 4 and false from grade 5 on. The pickup is counted in
        // either case.
        plane.powerUpMg(plane.getMgGrade() <= kHighestRaisableGunGrade);
        sounds->Play(SoundId::Pickup);
        collect(m_run.mainGunPickups, 1);
        pickups->decreaseItemTotall();
        break;
    case ITEM_KIND_REBORN_CARD:
        DataUIStore::add_user_reborn_card_num(value);
        break;
    case ITEM_KIND_SPIT:
        DataUIStore::add_user_spit_num(value);
        break;
    case ITEM_KIND_HEAL:
        plane.recoverBlood();
        sounds->Play(SoundId::Heal);
        pickups->increaseItemTotall(value);
        break;
    case ITEM_KIND_SHIELD:
        m_statusBar->addShieldCount(value);
        QvtSetHaveItem(ItemId::kShield, value);
        collect(m_run.shields, value);
        sounds->Play(SoundId::Pickup);
        pickups->increaseItemTotall(value);
        break;
    default:
        break;
    }
}

void GrivoGameMgr::dropItems(engine::Vec2 position)
{
    ItemSystem* pickups = ItemSystem::shareItemSystem();
    const auto scatter = [&](ItemKind kind, int count) {
        pickups->addSpecialItems(kind, count, kDeathDropRadius, position.x, position.y, kDeathDropRoamTime, true);
    };
    // The counter is read for both the scatter and the item total before it is cleared; clearing
    // it earlier would drop nothing.
    const auto lose = [&](ItemKind kind, GuardedInt& counter) {
        scatter(kind, counter.get());
        pickups->increaseItemTotall(counter.get());
        counter.set(0);
    };

    lose(ITEM_KIND_COIN, m_run.coins);
    m_statusBar->updateCoinCurrent();
    lose(ITEM_KIND_BOMB, m_run.bombs);
    lose(ITEM_KIND_SHIELD, m_run.shields);
    // This tests the lives before the crash is deducted, as onPlayerCrashed calls here first. At
    // exactly 2 the main gun count is scattered and then zeroed; at any other number a fixed 5
    // power-ups are scattered and added to the item total.
    if (m_lives == 2) {
        scatter(ITEM_KIND_POWER_UP, GetPlayerMainGun());
        SetPlayerMainGun(0);
    } else {
        scatter(ITEM_KIND_POWER_UP, kLastLifePowerUps);
        pickups->increaseItemTotall(kLastLifePowerUps);
    }
}

// The position passed in is ignored, since the prizes are laid around the stage centre. Outside
// boss mode settleOutcome is not even called, and when it returns false nothing is dropped or
// saved.
void GrivoGameMgr::BossModeDropItems(float, float)
{
    if (!SceneId::isBossMode(m_run.sceneId) || !settleOutcome(Outcome::Won))
        return;

    const int gate = SceneId::stageOf(m_run.sceneId);
    const int grade = gradeByTime(gate, m_run.time);
    // A reference into the saved pass record: writing to it below marks the grade as passed, and
    // SaveData at the end stores that.
    int& passed = GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(gate)->isPassGrade(grade);
    const ConfigBossModeDesc* reward = findReward(gate, passed ? kRepeatPass : kFirstPass, grade);
    if (!reward)
        return;

    // Reached only once a prize row was found, so a grade without one stays unpassed. The row was
    // chosen before the flag changes, so the first pass still pays the first-pass prize.
    if (!passed) {
        passed = 1;
        ZanvoSdkOsSetEvent(kFirstPassEvents[grade], fmt::format("boss_{}", m_run.sceneId).c_str());
        if (grade == kBestGrade)
            UIAchievementMgr::check_achievement(E_ACHIEVEMENT_BEST_BOSS_REWARD);
    }
    scatterReward(*reward);
    GameData::shareGameData()->SaveData();
}
