/*
 * Turns the state of the game into what a person would notice. Each look() records bullets,
 * enemies, boss and pickups, queues the record in m_looks, and answers from an older one, whose
 * threats are cut to the most pressing and blurred before everything is carried forward to the
 * present. Enemy velocities come from comparing two successive records, so look() must be called
 * with rising frame numbers.
 */
#include "playtest/pilot/Eyes.h"

#include "engine/scene/Director.h"
#include "game/boss/BossMgr.h"
#include "game/combat/BarrageMgr.h"
#include "game/combat/BulletBase.h"
#include "game/combat/ItemSystem.h"
#include "game/enemy/EnemyKind.h"
#include "game/enemy/EnemyMgr.h"
#include "playtest/harness/Harness.h"
#include "playtest/pilot/Draws.h"

#include <algorithm>

namespace playtest {
namespace {

using engine::Vec2;

constexpr float kSmallTargetWorth = 1;
constexpr float kLargeTargetWorth = 2.5F;
constexpr float kBossWorth = 4;
constexpr float kBossHalfWidth = 70;
constexpr float kCoinWorth = 0.25F;
constexpr float kSupplyWorth = 5;

constexpr std::size_t kThreatsFollowed = 10;
/// Standard deviations: in pixels, and as a share of the speed.
constexpr float kPlaceError = 7;
constexpr float kMotionError = 0.1F;

bool isInWindow(Vec2 point)
{
    return engine::Rect(Vec2(), engine::winSize()).contains(point);
}

float secondsBetween(int earlierFrame, int laterFrame)
{
    // One side is made a float first, as dividing two ints would drop the fraction.
    return static_cast<float>(laterFrame - earlierFrame) / kFramesPerSecond;
}

// The farthest that the outline reaches sideways from the enemy's own origin; 0 when the outline
// is empty.
float halfWidthOf(const EnemyNode& enemy)
{
    float halfWidth = 0;
    for (const Vec2 point : enemy.getOutline())
        halfWidth = std::max(halfWidth, std::abs(point.x));
    return halfWidth;
}

// Half the shorter side serves as the radius, so a long bullet counts by its thickness: one of 10
// by 40 pixels has a radius of 5.
void seeBullets(View& view)
{
    for (const auto& bullet : BarrageMgr::shareBarrageMgr()->getEnemyBarrage()) {
        const engine::Size size = bullet->getContentSize();
        if (bullet->getVaild() && isInWindow(bullet->getPosition()))
            view.threats.push_back({bullet->getPosition(), bullet->getVelocity() * bullet->getSpeedScale(),
                                    std::min(size.width, size.height) / 2});
    }
}

void seeBoss(View& view)
{
    const BossBase* boss = BossMgr::shareBossMgr()->GetCurrentBossHandle();
    if (!boss || boss->IsDead())
        return;
    Vec2 centre;
    boss->getPosition(&centre.x, &centre.y);
    // The velocity is left at zero, so carrying the view forward does not move the boss.
    view.targets.push_back({centre, {}, kBossHalfWidth, kBossWorth});
    view.bigTarget = view.bigTarget || isInWindow(centre);
}

void seePickups(View& view)
{
    for (const auto& item : ItemSystem::shareItemSystem()->getItems()) {
        if (item->getVaild() && isInWindow(item->getPosition()))
            view.pickups.push_back({item->getPosition(), item->getVelocity(), 0,
                                    item->getKind() == ITEM_KIND_COIN ? kCoinWorth : kSupplyWorth});
    }
}

void keepMostPressing(std::vector<Sighting>& threats, Vec2 focus)
{
    // Ranks threats by where they will be in half a second, not by where they are. One 200 pixels
    // away that flies at the focus with 400 pixels a second will be on it, and so comes before one
    // that hangs still 50 pixels away. The stable sort keeps ties in the order seen, so a seed
    // repeats its run.
    constexpr float kSoon = 0.5F;
    std::ranges::stable_sort(threats, {},
                             [&](const Sighting& threat) { return threat.after(kSoon).distanceTo(focus); });
    // The minimum matters: resizing to ten outright would pad a shorter list with empty sightings
    // at the origin.
    threats.resize(std::min(threats.size(), kThreatsFollowed));
}

} // namespace

View Eyes::look(int frame, Vec2 focus)
{
    Look now{frame, {}, {}};
    seeBullets(now.view);
    // Must run before `now` is queued, because it takes the back of m_looks for the previous look.
    seeEnemies(now);
    seeBoss(now.view);
    seePickups(now.view);
    m_looks.push_back(std::move(now));
    // The first two calls give an empty view. The third answers from the first look, which is 12
    // frames old when looks are 6 frames apart, and from then on two looks stay queued between
    // calls.
    if (m_looks.size() <= kLooksOfDelay)
        return {};

    Look seen = std::move(m_looks.front());
    m_looks.pop_front();
    // Cut down first, so that random numbers are drawn only for the threats that are kept. Targets
    // and pickups are not blurred.
    keepMostPressing(seen.view.threats, focus);
    for (Sighting& threat : seen.view.threats)
        misjudge(threat);
    for (auto* sightings : {&seen.view.threats, &seen.view.targets, &seen.view.pickups}) {
        for (Sighting& sighting : *sightings)
            sighting.position = sighting.after(secondsBetween(seen.frame, frame));
    }
    // A member of a local is not moved implicitly, so without std::move the lists would be copied.
    return std::move(seen.view);
}

void Eyes::misjudge(Sighting& threat)
{
    // Both spreads are worked out before either vector changes. A threat at 200 pixels a second
    // gets a deviation of 20 on each axis of its velocity.
    for (const auto& [vector, spread] : {std::pair(&threat.position, kPlaceError),
                                         std::pair(&threat.velocity, kMotionError * threat.velocity.length())}) {
        vector->x += spread * static_cast<float>(standardNormal(m_random));
        vector->y += spread * static_cast<float>(standardNormal(m_random));
    }
}

void Eyes::seeEnemies(Look& look) const
{
    for (const auto& enemy : EnemyMgr::shareEnemyMgr()->getEnemyList()) {
        if (!enemy->isAlive() || !isInWindow(enemy->getPosition()))
            continue;
        const bool large = enemy->getSizeClass() > 0;
        Sighting sighting{enemy->getPosition(), {}, halfWidthOf(*enemy), large ? kLargeTargetWorth : kSmallTargetWorth};
        // Noted even for an enemy that ends up in neither list, since the next look needs the
        // place to work out a velocity.
        look.enemyPlaces[enemy->getInstanceId()] = sighting.position;
        // An enemy that the previous look did not have keeps a velocity of zero this time.
        // Otherwise it is the distance over the time between: 12 pixels in 6 frames is 2 pixels a
        // frame, times the frame rate.
        if (!m_looks.empty() && m_looks.back().enemyPlaces.contains(enemy->getInstanceId())) {
            const Look& before = m_looks.back();
            sighting.velocity = (sighting.position - before.enemyPlaces.at(enemy->getInstanceId()))
                                / secondsBetween(before.frame, look.frame);
        }
        // Only small flying enemies count as something to dodge. The same sighting may also go
        // into the targets below.
        if (enemy->isAir() && !large)
            look.view.threats.push_back(sighting);
        if (enemy->isHittable() && enemy->getEnemyId() != EnemyId::kBulletProof)
            look.view.targets.push_back(sighting);
        look.view.bigTarget = look.view.bigTarget || enemy->isGateBoss();
    }
}

} // namespace playtest
