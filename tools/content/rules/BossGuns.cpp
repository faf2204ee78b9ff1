/*
 * Builds the table of boss guns, in which a gun's id is also its position. compileBossGuns takes
 * the declarations in the order in which the sources give them, and compileGun turns each into a
 * record. Unused records pad the table up to the next id.
 */
#include "content/rules/BossGuns.h"

#include "content/rules/Fields.h"

namespace content {

namespace {

// An absent attribute leaves both ends at the record's defaults.
WeaponMgRule::Frames readFrames(const Element& gun, std::string_view attribute)
{
    WeaponMgRule::Frames frames;
    if (gun.has(attribute)) {
        const auto ends = gun.numbers(attribute, 2);
        store(frames.first, ends[0], gun, "the frame");
        store(frames.last, ends[1], gun, "the frame");
    }
    return frames;
}

WeaponMgRule compileGun(const Element& gun)
{
    gun.allowOnly("name id life holes outline sprite start shot stop destroyed");
    WeaponMgRule rule;
    store(rule.id, gun.number("id"), gun, "the id");
    store(rule.life, gun.number("life", 1), gun, "the life");
    storePoints(rule.holes, gun.get("holes", "0 0"), gun, "the holes");
    // Counted from the stored list, so the count agrees with what was written. Without the
    // attribute, the default "0 0" gives one hole at the centre.
    rule.holeCount = static_cast<std::int16_t>(ruleEntries(rule.holes).size());
    if (rule.id <= WeaponMgRule::kLastCentreFiringId && gun.has("holes"))
        fail(gun.place(), "guns with an id up to {} fire from their centre", WeaponMgRule::kLastCentreFiringId);
    storePoints(rule.outline, gun.get("outline", ""), gun, "the outline");
    store(rule.spriteId, gun.number("sprite", kRuleNone), gun, "the sprite");
    rule.fireStart = readFrames(gun, "start");
    rule.shot = readFrames(gun, "shot");
    rule.fireStop = readFrames(gun, "stop");
    rule.destroyed = readFrames(gun, "destroyed");
    return rule;
}

} // namespace

WeaponRuleFile compileBossGuns(const RuleSources& sources)
{
    WeaponRuleFile file;
    auto& guns = file.table<WeaponMgRule>();
    for (const Element& gun : sources.all("gun")) {
        const WeaponMgRule rule = compileGun(gun);
        // Refuses repeated, falling and negative ids, since the table already reaches past them.
        if (rule.id < std::ssize(guns))
            fail(gun.place(), "the id of this gun must be at least {}", guns.size());
        // With ids 0 and 3, records 1 and 2 are added as unused before gun 3.
        while (std::ssize(guns) < rule.id)
            guns.emplace_back().id = kRuleNone;
        guns.push_back(rule);
    }
    return file;
}

} // namespace content
