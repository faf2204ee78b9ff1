/*
 * Supplies the boss-mode screen with each gate's picture, blood, reward texts and stars.
 * `loadData` fills the blood list and its maximum from a JSON table, which the two const getters
 * then read. The static methods don't use that list: they combine the saved pass records with the
 * reward configuration at each call.
 */
#include "game/data/user/DataUIBossSummay.h"

#include "game/data/PictureName.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/config/JsonResource.h"
#include "game/data/save/GameData.h"

#include <fmt/core.h>

namespace {

CDataBossModePassInfo& passInfo(int gate)
{
    return *GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(gate);
}

} // namespace

void DataUIBossSummay::loadData()
{
    // Starting empty lets the load be repeated without adding the rows twice.
    m_bloods.clear();
    m_bloodMax = 0;
    const auto rows = loadJsonResource("DataUIBossSummay::loadData", "config/boss_blood_tip.json");
    // Row 0 holds the column titles.
    for (unsigned index = 1; const rapidjson::Value* row = findJsonElement(rows.get(), index); ++index) {
        const rapidjson::Value* blood = findJsonElement(row, 1);
        // A row without an integer still adds an entry, so that later gates keep their place: gate
        // g is row g + 1.
        m_bloods.push_back(blood && blood->IsInt() ? blood->GetInt() : 0);
        m_bloodMax = std::max(m_bloodMax, m_bloods.back());
    }
}

DataUIBossSummayInfo DataUIBossSummay::getBossSummayInfoByID(int gate) const
{
    DataUIBossSummayInfo info;
    // Picture numbers start at 1, so gate 0 gives BOSS01blue.
    if (SceneId::isCampaign(gate))
        info.namePicture = BKResT(fmt::format("ui3/boss_name/BOSS{:02}blue", gate + 1));
    if (const int* blood = configAt(std::span(m_bloods), gate))
        info.blood = *blood;
    return info;
}

std::string DataUIBossSummay::getBossTipByID(int gate)
{
    const CConfigBossMode& rewards = *GameConfig::shareGameConfig()->getConfigBossMode();
    std::string text;
    for (int grade = 0; grade < CDataBossModePassInfo::kGradeCount; ++grade) {
        const int passCount = passInfo(gate).isPassGrade(grade) != 0 ? 1 : 0;
        if (const ConfigBossModeDesc* reward = rewards.getConfigBossModeDescByGrade(gate, passCount, grade))
            text += reward->desc;
        text += "\n \n";
    }
    return text;
}

int DataUIBossSummay::getBossStarNumByID(int gate)
{
    int stars = CDataBossModePassInfo::kGradeCount;
    // Looks from the highest grade down: with only grade 1 passed, grade 2 fails, grade 1 stops
    // the loop, and the result is 2.
    while (stars > 0 && passInfo(gate).isPassGrade(stars - 1) != 1)
        --stars;
    return stars;
}
