#pragma once

#include "game/data/save/JsonInterface.h"

#include <map>
#include <memory>

/// Which time grades of one boss-mode gate have ever been passed.
class CDataBossModePassInfo final : public JSON_NS::JsonInterface {
public:
    static constexpr int kGradeCount = 3;

    /// The flag of time grade 0, 1 or 2 (the fastest).
    int& isPassGrade(int grade);
    bool isPassed() const { return isPassGrade0 != 0 || isPassGrade1 != 0 || isPassGrade2 != 0; }

    void encode(JSON_NS::Stream& stream, rapidjson::Value& object) const override;
    void decode(JSON_NS::Stream& stream, const rapidjson::Value& object) override;

    int gate = 0;
    int passCount = 0;
    int isPassGrade0 = 0;
    int isPassGrade1 = 0;
    int isPassGrade2 = 0;
};

class CDataBossMode final : public JSON_NS::JsonInterface {
public:
    /// Never null: a gate gets a record, which is saved from then on, when it is first asked for.
    CDataBossModePassInfo* getDataBossModePassInfo(int gate);

    void encode(JSON_NS::Stream& stream, rapidjson::Value& object) const override;
    void decode(JSON_NS::Stream& stream, const rapidjson::Value& object) override;

private:
    std::map<int, CDataBossModePassInfo> m_passInfo;
};

/// The save file "GameData.data": the boss-mode progress, as enciphered JSON.
class GameData final : public JSON_NS::JsonInterface {
public:
    static GameData* shareGameData();

    /// Frees the singleton, if there is one, without saving.
    static void destroyInstance();

    CDataBossMode* getDataBossMode() { return &m_bossMode; }

    /// Always 1. A missing or damaged file loads no records.
    int LoadData();
    bool isLoaded() const { return m_loaded; }

    /// 1 when the file was written. Otherwise it logs, leaves the old file and returns 0.
    int SaveData();

    void encode(JSON_NS::Stream& stream, rapidjson::Value& object) const override;
    void decode(JSON_NS::Stream& stream, const rapidjson::Value& object) override;

private:
    static std::unique_ptr<GameData> m_instance;

    CDataBossMode m_bossMode;
    bool m_loaded = false;
};
