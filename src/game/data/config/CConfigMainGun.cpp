/*
 * Turns the four tables of the main gun file into records and answers lookups on them. loadData
 * hands each table to ConfigFile with a parser from the unnamed namespace, and ConfigFile stores
 * the parsed records only if the whole table was well formed. Guns are then found by id and grade,
 * barrages by position and bullets by group id. The pointers and spans given out lead into the
 * members, so loading a table again with success ends them.
 */
#include "game/data/config/CConfigMainGun.h"

#include "engine/core/Log.h"
#include "game/data/config/ConfigFile.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxBulletGroups = 4;

// Builds one gun per content row: the entry gives the id that all its grades share, the row gives
// the rest.
ConfigMainGun parseConfigMainGun(const ConfigElement& entry, const ConfigElement& row)
{
    ConfigMainGun gun;
    gun.id = entry.integer("id");
    gun.grade = row.integer("grade");
    gun.needCoin = row.integer("needCoin");
    gun.life = row.integer("life");
    gun.hit = row.integer("hit");
    gun.rotateSpeed = row.integer("rotateSpeed");
    gun.attackType = row.integer("attackType");
    gun.barrage = row.integer("barrage");
    gun.sound = row.integer("sound");
    gun.effect = row.integer("effect");
    // A leading number of 0 or less comes back as the count and leaves the outline empty.
    gun.collisionCount = row.outline("collision", gun.collision);
    gun.hole = row.points("hole");
    gun.holeCount = static_cast<int>(gun.hole.size());
    gun.animation = row.integer("animation");
    return gun;
}

// Appends in file order, because a barrage is looked up by its position and not by its id.
void parseConfigMainGunBarrage(const ConfigElement& element, std::vector<ConfigMainGunBarrage>& barrages)
{
    // Ids after the fourth are dropped without refusing the table.
    const std::vector<int> groups = element.idList("bulletGroups", kMaxBulletGroups);
    barrages.push_back({
        .id = element.integer("id"),
        .fireCount = element.integer("fireCount"),
        .firefreq = element.number("firefreq"),
        .fireSpeed = element.integerAsFloat("fireSpeed"),
        .barrageGap = element.number("barrageGap"),
        .swing = element.flag("swing"),
        .bulletGroupCount = static_cast<int>(groups.size()),
        .bulletGroups = groups,
    });
}

// Goes through the rows itself instead of using readLists, which would keep the bullets in file
// order.
void parseConfigMainGunBulletGroups(const ConfigElement& entry, ConfigLists<ConfigMainGunBulletGroups>& groups)
{
    entry.forEachContent([&](const ConfigElement& row) {
        const ConfigMainGunBulletGroups bullet{
            .id = entry.integer("id"),
            .angle = entry.integer("angle"),
            .boomEffect = entry.integer("boomEffect"),
            .track = row.integer("track"),
            .resource = row.integer("resource"),
            .collision = row.integer("collision"),
            .position = row.point("position"),
        };
        auto& group = groups[bullet.id];
        const auto isRightOfIt = [&](const auto& other) { return other.position.x > bullet.position.x; };
        // Inserts before the first bullet further right, or at the end if there is none. Rows at x
        // 10, -10 and 0 end up as -10, 0, 10; a bullet with an equal x goes after the earlier one.
        group.insert(std::ranges::find_if(group, isRightOfIt), bullet);
    });
}

void parseConfigMainGunAnimation(const ConfigElement& element, std::vector<ConfigMainGunAnimation>& animations)
{
    animations.push_back({
        .id = element.integer("id"),
        .source = element.integer("source"),
        .normal = element.range("normal"),
        .begin = element.range("begin"),
        .middle = element.range("middle"),
        .end = element.range("end"),
        .broken = element.range("broken"),
    });
}

} // namespace

bool CConfigMainGun::loadData()
{
    const ConfigFile file("CConfigMainGun", "config/config_maingun.json");
    // The chain stops at the first refused table, so the later ones are not read.
    return file.readLists({"mainGun", "ConfigMainGun", "MainGun"}, m_guns, parseConfigMainGun)
           && file.read({"mainGunBarrage", "ConfigMainGunBarrage", "MainGunBarrage"}, m_barrages,
                        parseConfigMainGunBarrage)
           && file.read({"mainGunBulletGroups", "ConfigMainGunBulletGroups", "MainGunBulletGroups"}, m_bulletGroups,
                        parseConfigMainGunBulletGroups)
           && file.read({"mainGunAnimation", "ConfigMainGunAnimation", "MainGunAnimation"}, m_animations,
                        parseConfigMainGunAnimation);
}

const ConfigMainGun* CConfigMainGun::getConfigMainGun(int id, int grade) const
{
    // An unknown id yields an empty list, so it ends in the same null and log line as an unknown
    // grade.
    const ConfigMainGun* gun = configOfGrade(configList(m_guns, id), grade);
    if (!gun)
        engine::logError("CConfigMainGun::getConfigMainGun get data err, the id is {}, grade is {}", id, grade);
    return gun;
}

const ConfigMainGunBarrage* CConfigMainGun::getConfigMainGunBarrage(int position) const
{
    // A negative position becomes a huge index in configAt and so gives null too.
    const ConfigMainGunBarrage* barrage = configAt(std::span(m_barrages), position);
    if (!barrage)
        engine::logError("CConfigMainGun::getConfigMainGunBarrage the id is err! value is {}", position);
    return barrage;
}

std::span<const ConfigMainGunBulletGroups> CConfigMainGun::getConfigMainGunBulletGroups(int id) const
{
    return configList(m_bulletGroups, id);
}
