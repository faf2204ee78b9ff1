/*
 * Picks where the plane should fly next by scoring a fixed grid of candidate goals around it.
 * chooseCourse tries each goal, subtracts the danger summed over the threats from the appeal of
 * targets and pickups, and keeps the best score together with its danger. Threats, targets and
 * pickups are all moved forward in time, so a goal is judged by where things will be when the
 * plane gets there. Nothing is kept between calls.
 */
#include "playtest/pilot/Tactics.h"

#include <algorithm>
#include <limits>

namespace playtest {
namespace {

using engine::Vec2;

constexpr engine::Rect kAirspace(40, 70, 560, 700);
constexpr Vec2 kRestingPlace(320, 190);
constexpr float kSidesteps[] = {0, -18, 18, -40, 40, -70, 70, -110, 110, -170, 170, -260, 260};
// The 0 has to stay first, because a sideways-only choice stops after the first climb.
constexpr float kClimbs[] = {0, -45, 45, -110, 110};

constexpr float kForesightSeconds = 0.9F;
constexpr float kPlaneRadius = 16;
/// A near miss by less than this is felt as a share of a hit.
constexpr float kComfortMargin = 22;
constexpr float kOwnBulletSpeed = 1400;
constexpr float kSmallestLead = 60;

constexpr float kHitCost = 30;
constexpr float kAimReach = 120;
constexpr float kPickupReach = 160;
constexpr float kMostCoinAppeal = 1.5F;
constexpr float kCostPerPixelFromRest = 0.003F;
constexpr float kCostPerPixelMoved = 0.001F;

/// The threat's share of a hit on a plane that flies from `start` at `velocity` between the two times.
float riskDuring(const Sighting& threat, Vec2 start, Vec2 velocity, float from, float until)
{
    const Vec2 gap = threat.after(from) - start;
    const Vec2 closing = threat.velocity - velocity;
    const float speedSquared = closing.dot(closing);
    // The time of closest approach, held within this leg. With no relative motion the gap never
    // changes, so 0 is used and the division by zero avoided.
    const float nearest = speedSquared > 0 ? std::clamp(-gap.dot(closing) / speedSquared, 0.0F, until - from) : 0;
    const float clearance = (gap + closing * nearest).length() - threat.size - kPlaneRadius;
    const float closeness = std::clamp(1 - clearance / kComfortMargin, 0.0F, 1.0F);
    // What is far off in time can still be dodged by a later move.
    const float urgency = 1.1F - (from + nearest) / kForesightSeconds;
    // Squaring keeps light grazes cheap. With a clearance of 11 at 0.45 seconds, closeness is 0.5
    // and urgency 0.6, which gives 0.15, or 4.5 points once multiplied by kHitCost.
    return closeness * closeness * urgency;
}

float dangerOf(const View& view, Vec2 plane, Vec2 goal)
{
    const float arrival = plane.distanceTo(goal) / kHandSpeed;
    const Vec2 velocity = (goal - plane).normalized() * kHandSpeed;
    float danger = 0;
    for (const Sighting& threat : view.threats) {
        // The flight and the stay at the goal are two legs of one encounter, so the worse one
        // counts, not their sum.
        danger += std::max(riskDuring(threat, plane, velocity, 0, arrival),
                           riskDuring(threat, goal, {}, arrival, kForesightSeconds));
    }
    return danger;
}

/// 1 at no distance, a half at `reach`.
float nearness(float distance, float reach)
{
    return reach / (reach + std::max(distance, 0.0F));
}

float appealOf(const View& view, Vec2 plane, Vec2 goal)
{
    const float arrival = plane.distanceTo(goal) / kHandSpeed;
    float bestAim = 0;
    for (const Sighting& target : view.targets) {
        const float lead = target.position.y - goal.y;
        if (lead < kSmallestLead)
            continue;
        // The target is moved on by the flight to the goal plus the bullet's climb: a lead of 700
        // adds half a second. Inside the target's half width the miss is negative, which nearness
        // treats as 0.
        const float miss = std::abs(target.after(arrival + lead / kOwnBulletSpeed).x - goal.x) - target.size / 2;
        bestAim = std::max(bestAim, target.worth * nearness(miss, kAimReach));
    }
    float bestPickup = 0;
    float allPickups = 0;
    for (const Sighting& pickup : view.pickups) {
        const float appeal = pickup.worth * nearness(pickup.after(arrival).distanceTo(goal), kPickupReach);
        bestPickup = std::max(bestPickup, appeal);
        allPickups += appeal;
    }
    const Vec2 fromRest = goal - kRestingPlace;
    // The best pickup counts double so that one goal stands out, while the sum over all of them is
    // capped so that a crowd of coins cannot outweigh the danger.
    return bestAim + 2 * bestPickup + std::min(allPickups, kMostCoinAppeal)
           - (std::abs(fromRest.x) / 3 + std::abs(fromRest.y)) * kCostPerPixelFromRest
           - plane.distanceTo(goal) * kCostPerPixelMoved;
}

} // namespace

Course chooseCourse(const View& view, Vec2 plane, bool sidewaysOnly)
{
    Course best{plane};
    float bestScore = std::numeric_limits<float>::lowest();
    for (const float climb : kClimbs) {
        for (const float sidestep : kSidesteps) {
            const Vec2 goal(std::clamp(plane.x + sidestep, kAirspace.x, kAirspace.maxX()),
                            std::clamp(plane.y + climb, kAirspace.y, kAirspace.maxY()));
            const float danger = dangerOf(view, plane, goal);
            if (const float score = appealOf(view, plane, goal) - danger * kHitCost; score > bestScore) {
                bestScore = score;
                best = {goal, danger};
            }
        }
        if (sidewaysOnly)
            break;
    }
    return best;
}

} // namespace playtest
