/*
 * Loads the power that each gate needs, and looks it up by id.
 */
#include "game/data/config/CConfigGate.h"

#include "game/data/config/ConfigFile.h"

namespace {

void parseConfigGateInfo(const ConfigElement& element, std::map<int, ConfigGateInfo>& gates)
{
    const int id = element.integer("id");
    // A later entry with the same id replaces the earlier one.
    gates[id] = {id, element.integer("needPower")};
}

} // namespace

bool CConfigGate::loadData()
{
    const ConfigFile file("CConfigGate", "config/config_gate.json");
    return file.read({"gateInfo", "ConfigGateInfo", "ConfigGateInfo"}, m_gates, parseConfigGateInfo);
}

const ConfigGateInfo* CConfigGate::getConfigGateInfoByID(int id)
{
    // An unknown id is stored with a needed power of 0, so the result is never null. Later
    // insertions into the map do not move it.
    return &m_gates.try_emplace(id, ConfigGateInfo{id, 0}).first->second;
}
