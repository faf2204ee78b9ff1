#pragma once

#include <map>

struct ConfigGateInfo {
    int id = 0;        ///< The scene id.
    int needPower = 0; ///< The fighting value that the stage asks of the plane.
};

/// "config/config_gate.json". Records live as long as the reader.
class CConfigGate {
public:
    /// False, after a log line, when the file or its table is refused.
    bool loadData();

    /// Never null: an unknown stage gets a record that asks nothing.
    const ConfigGateInfo* getConfigGateInfoByID(int id);

private:
    std::map<int, ConfigGateInfo> m_gates;
};
