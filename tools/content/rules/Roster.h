#pragma once

#include "content/rules/RuleSources.h"
#include "game/data/rule/RuleFile.h"

namespace content {

/// A <unit> together with the roster's <enemy> that gives it its looks. It refers to the sources.
class Unit {
public:
    /// Throws, naming the place of `user`, when there is no such unit.
    Unit(const RuleSources& sources, const std::string& name, const Element& user);

    int enemyId() const { return m_look->integer("id"); }
    /// Those that are at home on land and on water take the one that is there.
    int category(bool overWater) const;
    bool isAir() const { return m_look->get("kind") == "air"; }
    float width() const { return m_look->numbers("size", 2)[0]; }
    float length() const { return m_look->numbers("size", 2)[1]; }

    /// The seconds of the expected firepower that it takes to destroy.
    float toughness() const { return m_unit->number("toughness"); }

    /// The roster's <range> of that name, or null.
    const Element* range(std::string_view name) const;

    /// The roster's <mount>s, in order.
    std::vector<const Element*> mounts() const;

    /// Its record without any guns.
    EnemyRule record(float life, float coinFactor, bool overWater) const;

    /// The gun at a mount. Only a ship's turrets can be shot off; they take a share of `life` each.
    BatteryRule battery(const Element& mount, float life) const;

private:
    const Element* child(std::string_view tag, std::string_view name) const;

    const Element* m_unit;
    const Element* m_look;
};

} // namespace content
