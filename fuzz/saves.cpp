// The two saved files: the progress store and the save file, the latter also as plain text that is enciphered
// here, so that mutations reach its JSON.
#include "fuzz/FuzzHost.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/save/Rc4.h"

#include "engine/core/Files.h"

#include <string>

namespace {

/// Past the ids and gates that the game uses, so that the look-ups of what is not there run too.
constexpr int kIdsToRead = 40;

enum class Target { Progress, PlainSave, RawSave, Count };

void readProgress(std::string_view bytes)
{
    fuzz::writeData(kQvtFileName, bytes);
    QvtSetVerifyFilePath((engine::Files::writablePath() + kQvtFileName).c_str());
    QvtLoadVerifyFile();
    const char* name = QvtGetNickName();
    if (name)
        QvtSetNickName(std::string(name).c_str());
    for (int id = -1; id < kIdsToRead; ++id) {
        QvtIsSceneFinished(id);
        QvtGetTotallItemsHave(id);
        QvtGetItemPrice(id);
    }
    QvtGetCoinTotall();
    QvtGetPlayTimes();
    QvtFree();
}

void readSave(std::string bytes, bool plain)
{
    if (plain)
        applyRc4(KESTRIX_SAVE_KEY, std::as_writable_bytes(std::span(bytes)));
    fuzz::writeData("GameData.data", bytes);
    GameData::destroyInstance();
    GameData& save = *GameData::shareGameData();
    save.LoadData();
    for (int gate = 0; gate < kIdsToRead; ++gate)
        save.getDataBossMode()->getDataBossModePassInfo(gate)->isPassed();
    save.SaveData();
    GameData::destroyInstance();
}

} // namespace

// The first byte chooses the file; the rest is its content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::host();
    const std::string_view bytes = fuzz::text({data + 1, size - 1});
    switch (static_cast<Target>(data[0] % static_cast<int>(Target::Count))) {
    case Target::Progress:
        readProgress(bytes);
        break;
    case Target::PlainSave:
        readSave(std::string(bytes), true);
        break;
    default:
        readSave(std::string(bytes), false);
        break;
    }
    fuzz::tidy();
    return 0;
}
