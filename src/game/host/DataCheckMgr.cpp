/*
 * Reports item and stage events to the host's analytics class as JSON text. `ITEM` and `LEVELS`
 * each fill a record, whose `getJsonString` has `logRecord` write and log the text, and `send`
 * passes that on through JNI. The event's word is the single outer key, and the details form the
 * object inside it. Chinese texts are held as GB2312 and converted to UTF-8 before they enter a
 * record.
 */
#include "game/host/DataCheckMgr.h"

#include "engine/core/Log.h"
#include "engine/jni/StaticMethod.h"
#include "game/data/Gb2312Literal.h"
#include "game/data/ItemNames.h"
#include "game/data/user/DataUIStore.h"
#include "game/host/HostClasses.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <span>
#include <variant>

namespace {

struct ReportedItem {
    const char* key;
    const char* displayName;
    bool soldForCoins;
};

constexpr ReportedItem kReportedItems[] = {
    {ItemName::kBomb, "炸弹"_gb2312, true},
    {ItemName::kShield, "防护盾"_gb2312, true},
    {ItemName::kRebornCard, "复活卡"_gb2312, false},
};

/// By `E_DC_ITEM` and by `E_DC_LEVELS`.
constexpr const char* kActionWords[] = {"get", "buy", "use"};
// The words stand in the order of the enumerators, because the enumerator's value is the index:
// `DC_LEVELS_FAIL` is 1 and gives "fail".
constexpr const char* kStateWords[] = {"begin", "fail", "complete"};

const char* wordFor(std::span<const char* const> words, int value)
{
    // A value outside the table gives an empty word instead of reading past its end.
    return value >= 0 && value < std::ssize(words) ? words[value] : "";
}

// A text is only pointed to, so it has to outlive the `logRecord` call.
struct Member {
    const char* name;
    std::variant<int, const char*> value;
};

/// {"word":{members}}
std::string logRecord(const std::string& word, std::initializer_list<Member> members)
{
    // Stage 3 beginning gives {"begin":{"seqno":3,"levelId":"关卡3","failPoint":""}}.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    writer.Key(word.c_str());
    writer.StartObject();
    for (const Member& member : members) {
        writer.Key(member.name);
        if (const int* number = std::get_if<int>(&member.value))
            writer.Int(*number);
        else
            writer.String(std::get<const char*>(member.value));
    }
    writer.EndObject();
    writer.EndObject();

    engine::log("{}", buffer.GetString());
    return buffer.GetString();
}

void send(const char* method, const std::string& record)
{
    engine::jni::StaticMethod(HostClass::kAnalytics, method, "(Ljava/lang/String;)V").callVoid(record.c_str());
}

} // namespace

CItemJustForDC::CItemJustForDC()
    : currency(IConvConvert_GBKToUTF8("金币"_gb2312))
{
}

std::string CItemJustForDC::getJsonString() const
{
    return logRecord(action, {{"itemId", itemId.c_str()},
                              {"itemType", itemType.c_str()},
                              {"itemCnt", itemCount},
                              {"get_reason", getReason.c_str()},
                              {"use_reason", useReason.c_str()},
                              {"vituralCurrency", price},
                              {"currencyType", currency.c_str()}});
}

std::string CLevelsJustForDC::getJsonString() const
{
    return logRecord(state,
                     {{"seqno", sequenceNumber}, {"levelId", levelId.c_str()}, {"failPoint", failPoint.c_str()}});
}

void DataCheckMgr::ITEM(E_DC_ITEM action, const std::string& itemKey, int count)
{
    CItemJustForDC record;
    // Only the known items change anything here. For another key the record is still sent, with an
    // empty id and price 0.
    setupItemInfoByName(itemKey, &record);
    record.itemCount = count;
    record.action = wordFor(kActionWords, action);
    send("DC_ITEM", record.getJsonString());
}

void DataCheckMgr::LEVELS(E_DC_LEVELS state, int level)
{
    CLevelsJustForDC record;
    record.sequenceNumber = level;
    // The digits are the same bytes in GB2312 and UTF-8, so the number can be appended before the
    // conversion.
    record.levelId = IConvConvert_GBKToUTF8("关卡"_gb2312 + std::to_string(level));
    record.state = wordFor(kStateWords, state);
    send("DC_LEVELS", record.getJsonString());
}

void DataCheckMgr::setupItemInfoByName(const std::string& itemKey, CItemJustForDC* record)
{
    for (const ReportedItem& item : kReportedItems) {
        if (itemKey != item.key)
            continue;
        record->itemId = IConvConvert_GBKToUTF8(item.displayName);
        // The store is asked only about items sold for coins; the reborn card is reported with
        // price 0.
        record->price = item.soldForCoins ? DataUIStore::getItemPrice(itemKey) : 0;
    }
}
