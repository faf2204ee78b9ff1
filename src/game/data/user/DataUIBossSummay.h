#pragma once

#include <string>
#include <vector>

struct DataUIBossSummayInfo {
    std::string namePicture;
    int blood = 0;
};

/// What the boss-mode screen shows of each gate, 0 to 17.
class DataUIBossSummay {
public:
    /// Reads the bosses' blood. Without a readable file it logs, and every blood is 0.
    void loadData();

    DataUIBossSummayInfo getBossSummayInfoByID(int gate) const;
    int getBossBloodMax() const { return m_bloodMax; }

    /// The rewards of the three time grades; a grade that has been passed shows its repeat reward.
    static std::string getBossTipByID(int gate);

    /// 0 to 3, by the best grade passed.
    static int getBossStarNumByID(int gate);

private:
    std::vector<int> m_bloods;
    int m_bloodMax = 0;
};
