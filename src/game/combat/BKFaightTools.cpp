/*
 * Deals the damage of a big skill straight to the boss or to the enemies in play. cleanScreen
 * picks a pattern by type: one blast over everything, or strikes that first collect their points
 * in a volley and then hurt whatever lies near them. Each pattern passes its targets to hit(),
 * which decides between wounding and killing, and ends in one shake of the scene.
 */
#include "game/combat/BKFaightTools.h"

#include "game/boss/BossBase.h"
#include "game/boss/BossMgr.h"
#include "game/combat/PlaneBase.h"
#include "game/data/DesignSize.h"
#include "game/data/Random.h"
#include "game/effect/BoomLayer.h"
#include "game/effect/SoundPlayer.h"
#include "game/enemy/EnemyMgr.h"
#include "game/enemy/EnemyNode.h"
#include "game/stage/GrivoGameMgr.h"

#include <algorithm>

using engine::Vec2;

namespace {

enum SweepType { kWholeScreen = 3, kRandomStrikes = 4, kStrikesAbreast = 5 };

constexpr int kBossBite = 18000;
constexpr int kShakeStrength = 10;
constexpr float kBlastSurvival = 0.1f;
constexpr float kStrikeSurvival = 0.3f;
constexpr float kStrikeReach = 240;
constexpr float kStrikeLag = 50;
constexpr std::size_t kStrikes = 3;

/// A copy, because the events of a hit run the rest of the game.
std::vector<engine::RefPtr<EnemyNode>> enemies()
{
    const auto& list = EnemyMgr::shareEnemyMgr()->getEnemyList();
    return {list.begin(), list.end()};
}

/// Large aircraft and vessels keep a share of their life and break; everything else dies.
void hit(EnemyNode& enemy, int ownerId, float survival)
{
    if (enemy.isGateBoss() || !enemy.isAlive())
        return;
    if (enemy.getSizeClass() >= 1 && (enemy.isAir() || enemy.getCategory() == EnemyCategory::kSea)) {
        // From 1000 life the whole-screen blast leaves 100 and a strike 300; fractions are cut
        // off.
        enemy.setLife(static_cast<int>(static_cast<float>(enemy.getLife()) * survival));
        enemy.setStatus(ownerId, EnemyStatus::Broken);
    } else {
        enemy.setStatus(ownerId, EnemyStatus::Finished);
    }
}

void blastWholeScreen(int ownerId)
{
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, {kDesignWidth / 2, kDesignHeight / 2}, Halo::HugeBlast, true);
    for (EnemyNode* enemy : enemies())
        hit(*enemy, ownerId, kBlastSurvival);
}

/// The first strike of a volley is silent.
void strike(std::vector<Vec2>& volley, float x, const PlaneBase& plane)
{
    const Vec2 point(x, plane.getPosY() - kStrikeLag);
    BoomLayer::shareBoomLayer()->PlayEx(BoomKind::Large, point, Halo::Firestorm, false);
    if (!volley.empty())
        SoundPlayer::shareSoundPlayer()->Play(SoundId::LargeBlast);
    volley.push_back(point);
}

/// Every plane fires a volley, but only the last one's does damage.
std::vector<Vec2> strikeAtRandom(std::span<PlaneBase* const> planes)
{
    std::vector<Vec2> volley;
    for (const PlaneBase* plane : planes) {
        // Emptied for each plane, which also makes the first strike of each volley silent: two
        // planes give six blasts and four plays of the sound, but only three points are returned.
        volley.clear();
        while (volley.size() < kStrikes)
            strike(volley, static_cast<float>(Random::below(static_cast<int>(kDesignWidth))), *plane);
    }
    return volley;
}

std::vector<Vec2> strikeAbreast(std::span<PlaneBase* const> planes)
{
    std::vector<Vec2> volley;
    // first() must not be asked for more than the span holds, hence the min. With five planes only
    // the first three strike.
    for (const PlaneBase* plane : planes.first(std::min(planes.size(), kStrikes)))
        strike(volley, plane->getPosX(), *plane);
    return volley;
}

void hitAround(const std::vector<Vec2>& points, int ownerId)
{
    for (const Vec2 point : points) {
        // The list is copied again for each point, so it reflects what earlier hits did. Points
        // may overlap: an enemy in reach of two of them, if still alive, is hit twice, and 1000
        // life goes to 300 and then to 90.
        for (EnemyNode* enemy : enemies()) {
            if (point.distanceTo(enemy->getPosition()) < kStrikeReach)
                hit(*enemy, ownerId, kStrikeSurvival);
        }
    }
}

} // namespace

void BKFaightTools::killBossBlood()
{
    if (BossBase* boss = BossMgr::shareBossMgr()->GetCurrentBossHandle(); boss && !boss->IsDead()) {
        boss->KillBlood(kBossBite);
        return;
    }
    for (EnemyNode* enemy : enemies()) {
        if (enemy->isGateBoss()) {
            // Held at 0, since 10000 life less 18000 would be -8000. The first gate boss found
            // takes the whole bite, and the search ends.
            enemy->setLife(std::max(enemy->getLife() - kBossBite, 0));
            return;
        }
    }
}

void BKFaightTools::cleanScreen(int type, int ownerId, std::span<PlaneBase* const> planes)
{
    switch (type) {
    case kWholeScreen:
        blastWholeScreen(ownerId);
        break;
    case kRandomStrikes:
        hitAround(strikeAtRandom(planes), ownerId);
        break;
    case kStrikesAbreast:
        hitAround(strikeAbreast(planes), ownerId);
        break;
    default:
        // Leaves before the shake, so an unknown type has no effect at all.
        return;
    }
    ShakeScene(kShakeStrength);
}

void BKFaightTools::ShakeScene(int strength)
{
    GrivoGameMgr::shareGrivoGameMgr()->ShakeScene(strength);
}
