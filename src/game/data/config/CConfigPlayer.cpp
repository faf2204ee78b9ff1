/*
 * Loads the player's planes, their life values by grade and their animations, and looks them up.
 * Planes and animations lie in maps with one record per id, whereas lives are lists under a life
 * type, which planes can share. A life lookup therefore goes through the plane record first. The
 * pointers returned lead into these maps and end when their table is loaded again with success.
 */
#include "game/data/config/CConfigPlayer.h"

#include "engine/core/Log.h"
#include "game/data/config/ConfigFile.h"

namespace {

void parseConfigPlayer(const ConfigElement& element, std::map<int, ConfigPlayer>& players)
{
    ConfigPlayer player;
    player.id = element.integer("id");
    player.resource = element.integer("resource");
    player.name = element.text("name");
    player.price = element.integer("price");
    player.speed = element.integerAsFloat("speed");
    player.powerType = element.integer("powerType");
    player.mainGunType = element.integer("mainGunType");
    player.lifeType = element.integer("lifeType");
    player.maxPowerGrade = element.integer("maxPowerGrade");
    player.maxMainGunGrade = element.integer("maxMainGunGrade");
    player.maxLifeGrade = element.integer("maxLifeGrade");
    player.collisionCount = element.outline("collision", player.collision);
    player.gunPosition = element.point("gunPosition");
    player.animation = element.integer("animation");
    // A later entry with the same id replaces the earlier one.
    players[player.id] = player;
}

ConfigPlayerLife parseConfigPlayerLife(const ConfigElement& entry, const ConfigElement& row)
{
    // The values go in by position, so their order must match the fields of ConfigPlayerLife. The
    // id is a life type, not a plane.
    return {entry.integer("id"), row.integer("grade"), row.integer("needCoin"), row.integer("lifeValue")};
}

void parseConfigPlayerAnimation(const ConfigElement& element, std::map<int, ConfigPlayerAnimation>& animations)
{
    const int id = element.integer("id");
    animations[id] = {
        .id = id,
        .resource = element.integer("resource"),
        .normal = element.range("normal"),
        .enter = element.range("enter"),
        .left = element.range("left"),
        .right = element.range("right"),
        .broken = element.range("broken"),
        .turn = element.range("turn"),
    };
}

template <typename Record>
const Record* recordOf(const std::map<int, Record>& records, int id)
{
    // Unlike operator[], find works on a const map and adds no record for an unknown id.
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

} // namespace

bool CConfigPlayer::loadData()
{
    const ConfigFile file("CConfigPlayer", "config/config_player.json");
    return file.read({"player", "ConfigPlayer", "Player"}, m_players, parseConfigPlayer)
           && file.readLists({"playerLife", "ConfigPlayerLife", "PlayerLife"}, m_lives, parseConfigPlayerLife)
           && file.read({"playerAnimation", "ConfigPlayerAnimation", "PlayerAnimation"}, m_animations,
                        parseConfigPlayerAnimation);
}

const ConfigPlayer* CConfigPlayer::getConfigPlayer(int id) const
{
    return recordOf(m_players, id);
}

const ConfigPlayerAnimation* CConfigPlayer::getConfigPlayerAnimation(int id) const
{
    return recordOf(m_animations, id);
}

const ConfigPlayerLife* CConfigPlayer::getConfigPlayerLife(int id, int grade) const
{
    const ConfigPlayer* player = getConfigPlayer(id);
    if (!player)
        return nullptr;
    // For a plane with life type 5 and grade 3, this searches list 5 for the first record whose
    // grade is 3. A life type without a list gives an empty span and so ends in null and the log
    // line as well.
    const ConfigPlayerLife* life = configOfGrade(configList(m_lives, player->lifeType), grade);
    if (!life)
        engine::logError("CConfigPlayer::getConfigPlayerLife get data err, the id is {}, grade is {}", id, grade);
    return life;
}
