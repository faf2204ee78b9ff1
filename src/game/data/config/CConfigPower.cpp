/*
 * Reads the eight tables of the power weapon file and looks up weapons and light records by
 * position. Seven tables have entries with a content array and go through readLists, which makes
 * one record per row; the light table is flat and has one record per element. Each maker decides
 * which values come from the entry, and so repeat in all its records, and which differ from row to
 * row.
 */
#include "game/data/config/CConfigPower.h"

#include "engine/core/Log.h"
#include "game/data/config/ConfigFile.h"

namespace {

// Uses one name for both log lines, as the two do not differ for these tables.
ConfigFile::Table table(const char* key, const char* name)
{
    return {key, name, name};
}

// Here a row is a grade of the weapon, so the id, name and picture of the entry are copied into
// each grade.
ConfigPower parseConfigPower(const ConfigElement& entry, const ConfigElement& row)
{
    return {
        .id = entry.integer("id"),
        .name = entry.text("name"),
        .resource = entry.integer("resource"),
        .grade = row.integer("grade"),
        .needCoin = row.integer("needCoin"),
        .coolTime = row.number("coolTime"),
        .continueTime = row.number("continueTime"),
    };
}

// Here a row is one bullet: the grade comes from the entry, and only type, damage and position
// vary.
ConfigPowerLaser parseConfigPowerLaser(const ConfigElement& entry, const ConfigElement& row)
{
    return {
        .id = entry.integer("id"),
        .grade = entry.integer("grade"),
        .type = row.integer("type"),
        .hit = row.integer("hit"),
        .position = row.point("position"),
    };
}

ConfigPowerBlackHole parseConfigPowerBlackHole(const ConfigElement& entry, const ConfigElement& row)
{
    return {
        .id = entry.integer("id"),
        .grade = entry.integer("grade"),
        .type = row.integer("type"),
        .scope = row.integer("scope"),
        .position = row.point("position"),
    };
}

/// Rockets and super missiles have the same keys.
ConfigPowerMissile parseConfigPowerMissile(const ConfigElement& entry, const ConfigElement& row)
{
    // Acceleration and firing interval hold for the whole entry. For rockets, readLists puts this
    // result into the ConfigPowerMissile base of a ConfigPowerRocket, which works as long as that
    // type adds no fields of its own that need a value.
    return {
        .id = entry.integer("id"),
        .grade = entry.integer("grade"),
        .acc = entry.integer("acc"),
        .shootFreq = entry.number("shootFreq"),
        .hit = row.integer("hit"),
        .position = row.point("position"),
    };
}

ConfigPowerEnergy parseConfigPowerEnergy(const ConfigElement& entry, const ConfigElement& row)
{
    // The rotate key must be a JSON integer, and a value such as 1.5 has the table refused; zoom
    // and reduce take either kind of number.
    return {
        .id = entry.integer("id"),
        .grade = entry.integer("grade"),
        .resource = row.integer("resource"),
        .rotate = row.integerAsFloat("rotate"),
        .zoom = row.number("zoom"),
        .reduce = row.number("reduce"),
        .position = row.point("position"),
    };
}

void parseConfigPowerLight(const ConfigElement& element, std::vector<ConfigPowerLight>& lights)
{
    // Kept in file order, since the lookup goes by position. The adsorb key is an integer, not a
    // JSON boolean, and anything but 0 means true.
    lights.push_back({
        .id = element.integer("id"),
        .grade = element.integer("grade"),
        .type = element.integer("type"),
        .adsorb = element.flag("adsorb"),
        .bounce = element.integer("bounce"),
        .hit = element.integer("hit"),
        .position = element.point("position"),
    });
}

} // namespace

bool CConfigPower::loadData()
{
    const ConfigFile file("CConfigPower", "config/config_power.json");
    // A refused table ends the chain, and the tables after it keep what they held.
    return file.readLists(table("power", "ConfigPower"), m_powers, parseConfigPower)
           && file.readLists(table("powerLaser", "ConfigPowerLaser"), m_lasers, parseConfigPowerLaser)
           && file.readLists(table("powerBlackHole", "ConfigPowerBlackHole"), m_holes, parseConfigPowerBlackHole)
           && file.readLists(table("powerMissile", "ConfigPowerMissile"), m_missiles, parseConfigPowerMissile)
           && file.readLists(table("powerRocket", "ConfigPowerRocket"), m_rockets, parseConfigPowerMissile)
           && file.readLists(table("powerEnergy", "ConfigPowerEnergy"), m_energies, parseConfigPowerEnergy)
           && file.read(table("powerLight", "ConfigPowerLight"), m_lights, parseConfigPowerLight)
           && file.readLists(table("powerSuperMissile", "ConfigPowerSuperMissile"), m_superMissiles,
                             parseConfigPowerMissile);
}

const ConfigPower* CConfigPower::getConfigPower(int id, int grade) const
{
    // The grade field of the records is not compared. With three rows, grades 0 to 2 find a
    // record, while 3 and -1 give null.
    const ConfigPower* power = configAt(configList(m_powers, id), grade);
    if (!power)
        engine::logError("CConfigPower::getConfigPower get data err, the id is {}, grade is {}", id, grade);
    return power;
}

const ConfigPowerLight* CConfigPower::getConfigPowerLight(int grade) const
{
    const ConfigPowerLight* light = configAt(std::span(m_lights), grade);
    if (!light)
        engine::logError("CConfigPower::getConfigPowerLight get data err,  grade is {}", grade);
    return light;
}
