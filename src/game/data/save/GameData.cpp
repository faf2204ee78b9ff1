/*
 * Keeps the boss-mode progress in memory and moves it to and from an enciphered JSON file. Saving
 * serializes the object tree from `GameData` down to the single gate records, then enciphers the
 * text and replaces the file; loading runs the same path backwards. Call `LoadData` before
 * `SaveData`, or the new file holds only the records made since the start.
 */
#include "game/data/save/GameData.h"

#include "engine/core/Files.h"
#include "game/data/save/JsonStream.h"
#include "game/data/save/Rc4.h"

namespace {

using JSON_NS::Stream;

constexpr const char* kBossModeKey = "BossMode";
constexpr const char* kPassInfoKey = "BossModePassInfo";

// Encoding and decoding both walk this table, so a field has the same key in each direction.
// Changing a key loses that field from existing saves.
constexpr std::array<std::pair<const char*, int CDataBossModePassInfo::*>, 5> kPassInfoMembers{{
    {"gate", &CDataBossModePassInfo::gate},
    {"passCount", &CDataBossModePassInfo::passCount},
    {"isPassGrade0", &CDataBossModePassInfo::isPassGrade0},
    {"isPassGrade1", &CDataBossModePassInfo::isPassGrade1},
    {"isPassGrade2", &CDataBossModePassInfo::isPassGrade2},
}};

std::string savePath()
{
    return engine::Files::writablePath() + "GameData.data";
}

// RC4 with the same key undoes itself, so this one function serves both loading and saving.
std::string withSaveCipher(std::string bytes)
{
    applyRc4(KESTRIX_SAVE_KEY, std::as_writable_bytes(std::span(bytes)));
    return bytes;
}

} // namespace

int& CDataBossModePassInfo::isPassGrade(int grade)
{
    if (grade == 0)
        return isPassGrade0;
    // Any grade other than 0 and 1 ends up at the flag of grade 2.
    return grade == 1 ? isPassGrade1 : isPassGrade2;
}

void CDataBossModePassInfo::encode(Stream& stream, rapidjson::Value& object) const
{
    for (const auto& [key, member] : kPassInfoMembers)
        stream.encode(key, this->*member, object);
}

void CDataBossModePassInfo::decode(Stream& stream, const rapidjson::Value& object)
{
    for (const auto& [key, member] : kPassInfoMembers)
        stream.decode(key, this->*member, object);
}

CDataBossModePassInfo* CDataBossMode::getDataBossModePassInfo(int gate)
{
    CDataBossModePassInfo& info = m_passInfo[gate];
    // A new record starts with gate 0, and `decode` rebuilds the map from this field, so it must
    // match the key.
    info.gate = gate;
    return &info;
}

void CDataBossMode::encode(Stream& stream, rapidjson::Value& object) const
{
    std::vector<CDataBossModePassInfo> records;
    records.reserve(m_passInfo.size());
    for (const auto& [gate, info] : m_passInfo)
        records.push_back(info);
    stream.encode(kPassInfoKey, records, object);
}

void CDataBossMode::decode(Stream& stream, const rapidjson::Value& object)
{
    if (!Stream::hasMember(kPassInfoKey, object))
        return;
    std::vector<CDataBossModePassInfo> records;
    stream.decode(kPassInfoKey, records, object);
    // Records are merged into the map: one from the file replaces that gate's record, the last
    // wins if a gate is repeated, and gates absent from the file stay.
    for (const CDataBossModePassInfo& info : records)
        m_passInfo[info.gate] = info;
}

std::unique_ptr<GameData> GameData::m_instance;

GameData* GameData::shareGameData()
{
    if (!m_instance)
        m_instance = std::make_unique<GameData>();
    return m_instance.get();
}

void GameData::destroyInstance()
{
    m_instance.reset();
}

int GameData::LoadData()
{
    if (const auto bytes = engine::Files::readFile(savePath())) {
        std::string ignoredError;
        UnSerialize(withSaveCipher(*bytes), ignoredError);
    }
    // Set even without a readable file, so a first start counts as loaded with no records.
    m_loaded = true;
    return 1;
}

int GameData::SaveData()
{
    std::string text;
    Serialize(text);
    // An empty text stops before the file is touched. The closing zero is enciphered and stored
    // too, so 100 characters of JSON become 101 bytes.
    const bool saved = !text.empty() && engine::Files::replaceFile(savePath(), withSaveCipher(text + '\0'));
    return engine::verify(saved, "open file err!") ? 1 : 0;
}

void GameData::encode(Stream& stream, rapidjson::Value& object) const
{
    stream.encode(kBossModeKey, m_bossMode, object);
}

void GameData::decode(Stream& stream, const rapidjson::Value& object)
{
    if (Stream::hasMember(kBossModeKey, object))
        stream.decode(kBossModeKey, m_bossMode, object);
}
