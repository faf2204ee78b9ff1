/*
 * Checks the tables of a boss's rule file and returns the first fault found as text, or an empty
 * view. The phases and guns come first, then the body and parts, then, for a crab, the walking
 * script. That order matters, because the check of the script reads the body record that the part
 * check has shown to exist. The texts are literals, so the returned view stays valid.
 */
#include "game/boss/BossRuleCheck.h"

#include <utility>

namespace {

// The sign is tested on its own because cmp_less compares true values: -1 is less than any count.
bool isIndex(int index, std::size_t count)
{
    return index >= 0 && std::cmp_less(index, count);
}

// Allows the limit itself: with a limit of 8, a count of 8 passes and 9 does not.
bool isCount(int count, std::size_t limit)
{
    return isIndex(count, limit + 1);
}

std::string_view findPhaseFault(const BossRuleFile& file, std::span<const WeaponMgRule> guns)
{
    const auto& phases = file.table<BossRule>();
    const std::size_t barrages = file.table<BarrageRule>().size();
    if (phases.empty() || phases.size() > BossRule::kMaxPhases)
        return "the number of phases is out of range";
    if (barrages == 0 || barrages > BossRule::kMaxBarrages)
        return "the number of barrages is out of range";

    const BossRule& first = phases.front();
    if (first.life <= 0)
        return "it has no life";
    if (!isCount(first.weapon_count, BossRule::kMaxWeapons))
        return "the number of guns is out of range";
    for (std::size_t gun = 0; std::cmp_less(gun, first.weapon_count); ++gun) {
        const int id = first.weapon[gun].id;
        if (!isIndex(id, guns.size()) || std::ranges::find(guns, id, &WeaponMgRule::id) == guns.end())
            return "a gun is unknown";
        // The guns are those of the first phase, but every phase names its own barrage for each of
        // them.
        if (std::ranges::any_of(
                phases, [&](const BossRule& phase) { return std::cmp_greater_equal(phase.barrage[gun], barrages); }))
            return "a barrage is unknown";
    }
    return {};
}

std::string_view findPartFault(BossKind kind, const BossRuleFile& file)
{
    const RapidBodyRule* body = file.record<RapidBodyRule>(0);
    const auto& parts = file.table<RapidPartRule>();
    if (!body)
        return "it has no body";
    if (parts.size() > RULE_RAPID_BODY_PART_MAX || std::cmp_not_equal(body->part_count, parts.size()))
        return "the number of parts is wrong";
    // Refuses 5, 6 and 7 parts. CRAB spins parts 6 and 7, and only when there are at least 8.
    if (kind == BossKind::Crab && parts.size() > kCrabLegs && parts.size() < kCrabPartsWithFittings)
        return "a crab has all its fittings or none";
    if (kind == BossKind::Hawk && !parts.empty() && parts.size() < kHawkParts)
        return "a hawk has all its parts or none";
    if (!std::ranges::all_of(parts,
                             [&](const RapidPartRule& part) { return isIndex(part.z_slot, body->part_z.size()); }))
        return "a part's slot is out of range";
    return {};
}

bool isSound(const RapidMotionRule::Step& step, const BossRuleFile& file)
{
    // The body is not null here because findPartFault has passed.
    if (step.kind == RapidMotionRule::Step::kBody)
        return isIndex(step.frame, file.record<RapidBodyRule>(0)->step_dy.size());
    // CRAB::runTick ignores steps of other kinds, so their numbers do not matter.
    if (step.kind != RapidMotionRule::Step::kPart)
        return true;
    const RapidPartRule* part = file.record<RapidPartRule>(step.part);
    return part && isIndex(step.frame, part->step_dy.size());
}

std::string_view findMotionFault(const BossRuleFile& file)
{
    const RapidMotionRule* motion = file.record<RapidMotionRule>(0);
    if (!motion)
        return "it has no walking script";
    // CRAB::Init divides by this rate.
    if (motion->fps <= 0)
        return "the step rate is not above 0";
    // A count of 0 passes, and the crab then takes no steps.
    if (!isCount(motion->step_count, motion->steps.size()))
        return "the number of steps is out of range";
    const auto steps = std::span(motion->steps).first(static_cast<std::size_t>(motion->step_count));
    if (!std::ranges::all_of(steps, [&](const RapidMotionRule::Step& step) { return isSound(step, file); }))
        return "a step names an unknown part or frame";
    return {};
}

} // namespace

std::string_view findBossRuleFault(BossKind kind, const BossRuleFile& file, std::span<const WeaponMgRule> guns)
{
    std::string_view fault = findPhaseFault(file, guns);
    if (fault.empty())
        fault = findPartFault(kind, file);
    if (fault.empty() && kind == BossKind::Crab)
        fault = findMotionFault(file);
    return fault;
}
