/*
 * Joins a unit's values with the enemy that gives it its looks, and turns the two into records for
 * the game. The constructor resolves both elements and checks the enemy's id, which battery later
 * relies on as an index. record fills in the unit itself, and battery the gun at one of the mounts
 * that the unit lists. A Unit holds pointers into the RuleSources, which must outlive it and stay
 * unchanged.
 */
#include "content/rules/Roster.h"

#include "content/rules/Fields.h"
#include "game/data/EnemyResInfo.h"
#include "game/enemy/EnemyKind.h"

namespace content {

namespace {

constexpr float kTurretShareOfLife = 0.06F;

/// By the unit's "crash" attribute.
constexpr std::array<std::pair<std::string_view, int>, 3> kAirCategories{{
    {"fall", EnemyCategory::kAir},
    {"glide", EnemyCategory::kAirGliding},
    {"quiet", EnemyCategory::kAirNoSparks},
}};

} // namespace

// Without a "look", the enemy with the unit's own name is used. The initialiser of m_look reads
// m_unit, so m_unit must stay declared first.
Unit::Unit(const RuleSources& sources, const std::string& name, const Element& user)
    : m_unit(&sources.get("unit", name, user))
    , m_look(&sources.get("enemy", m_unit->get("look", name), *m_unit))
{
    m_unit->allowOnly("name look class toughness score coins crash tint");
    if (enemyId() < 0 || enemyId() >= std::ssize(kEnemyResInfo))
        fail(m_look->place(), "the game knows no enemy {}", enemyId());
    const EnemyResInfo& pictures = kEnemyResInfo[static_cast<std::size_t>(enemyId())];
    if (pictures.bodyFrames == 0 && pictures.gunFrames == 0)
        fail(m_look->place(), "enemy {} has no pictures", enemyId());
}

int Unit::category(bool overWater) const
{
    if (!isAir()) {
        const std::string& kind = m_look->get("kind");
        // "surface" is sea over water and ground elsewhere; any other kind but "sea" counts as
        // ground.
        return kind == "sea" || (kind == "surface" && overWater) ? EnemyCategory::kSea : EnemyCategory::kGround;
    }
    for (const auto& [crash, category] : kAirCategories) {
        if (m_unit->get("crash", "fall") == crash)
            return category;
    }
    fail(m_unit->place(), R"("crash" is fall, glide or quiet)");
}

// Searches the enemy, not the unit, and the first match wins.
const Element* Unit::child(std::string_view tag, std::string_view name) const
{
    for (const Element& element : m_look->children) {
        if (element.name == tag && element.get("name") == name)
            return &element;
    }
    return nullptr;
}

const Element* Unit::range(std::string_view name) const
{
    return child("range", name);
}

std::vector<const Element*> Unit::mounts() const
{
    std::vector<const Element*> result;
    for (const Element& element : m_look->children) {
        if (element.name == "mount")
            result.push_back(&element);
    }
    return result;
}

EnemyRule Unit::record(float life, float coinFactor, bool overWater) const
{
    EnemyRule rule;
    rule.enemyId = static_cast<std::int16_t>(enemyId());
    rule.category = static_cast<std::int16_t>(category(overWater));
    // The unit's own class goes before that of its enemy.
    store(rule.sizeClass, m_unit->number("class", m_look->number("class")), *m_unit, "the size class");
    store(rule.life, std::max(life, 1.0F), *m_unit, "the life");
    store(rule.score, m_unit->number("score"), *m_unit, "the score");
    store(rule.coins, m_unit->number("coins") * coinFactor, *m_unit, "the coins");
    storePoints(rule.outline, m_look->get("outline"), *m_look, "the outline");
    if (m_unit->has("tint")) {
        // Asks for as many numbers as the record has channels, which keeps the loop's index in
        // range. Without a tint, the record's defaults stay.
        const std::vector<float> tint = m_unit->numbers("tint", rule.tint.size());
        for (std::size_t channel = 0; channel < tint.size(); ++channel)
            store(rule.tint[channel], tint[channel], *m_unit, "the tint");
    }
    return rule;
}

BatteryRule Unit::battery(const Element& mount, float life) const
{
    BatteryRule rule;
    rule.life = 1;
    if (!mount.has("turret")) {
        // Without a turret the gun has one hole, at (0, 0), and keeps the record's default frames.
        rule.holes[0] = {0, 0};
        return rule;
    }

    const Element* turret = child("turret", mount.get("turret"));
    if (!turret)
        fail(mount.place(), "there is no turret \"{}\"", mount.get("turret"));
    const std::vector<float> frames = turret->numbers("frames", 2);
    store(rule.firstFrame, frames[0], *turret, "the frame");
    store(rule.lastFrame, frames[1], *turret, "the frame");
    // Frames count from 0, so a sheet of 8 allows 0 to 7.
    if (rule.firstFrame < 0 || rule.lastFrame >= kEnemyResInfo[static_cast<std::size_t>(enemyId())].gunFrames)
        fail(turret->place(), "the turret's frames are outside the sheet");
    storePoints(rule.holes, turret->get("holes"), *turret, "the holes");
    // No other enemy has a picture for a destroyed turret.
    if (enemyId() == EnemyId::kWreckShip) {
        store(rule.hitRadius, turret->number("radius"), *turret, "the radius");
        // With a life of 1000 each such turret gets 60, in place of the 1 set above.
        store(rule.life, life * kTurretShareOfLife, *turret, "the turret's life");
    }
    return rule;
}

} // namespace content
