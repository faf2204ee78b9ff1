#pragma once

#include "game/data/config/ConfigTypes.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <memory>
#include <string>

/// One object of a configuration table. A key that is missing or of the wrong type reads as zero and has the whole
/// table refused.
class ConfigElement {
public:
    using Visitor = std::function<void(const ConfigElement&)>;

    ConfigElement(const rapidjson::Value& value, bool& malformed);

    int integer(const char* key) const;
    float integerAsFloat(const char* key) const { return static_cast<float>(integer(key)); }
    bool flag(const char* key) const { return integer(key) != 0; }
    float number(const char* key) const;

    /// Cut to 255 bytes.
    std::string text(const char* key) const;

    /// "x;y" and "first;last".
    engine::Vec2 point(const char* key) const;
    ConfigRange range(const char* key) const;

    /// "a,b,c": at most `limit` of them.
    std::vector<int> idList(const char* key, std::size_t limit) const;

    /// "n,x;y;x;y": at most 16 points, whatever n is.
    std::vector<engine::Vec2> points(const char* key) const;

    /// As `points`, but an n of 0 or less means no points and is the result. Otherwise the result is their number.
    int outline(const char* key, std::vector<engine::Vec2>& outPoints) const;

    /// Visits each element of the "content" array.
    void forEachContent(const Visitor& visit) const;

private:
    const rapidjson::Value* member(const char* key, bool (rapidjson::Value::*hasType)() const) const;
    std::vector<std::string> pieces(const char* key, const char* separator, std::size_t atLeast) const;

    const rapidjson::Value& m_value;
    bool& m_malformed;
};

/// The loading steps and log lines that the five configuration readers share.
class ConfigFile {
public:
    struct Table {
        const char* key;
        const char* parserName;  ///< As the missing-table line has it.
        const char* failureName; ///< As the reader's failure line has it.
    };

    /// Reads and parses the file, or logs why not.
    ConfigFile(const char* readerName, const char* path);
    ~ConfigFile();

    /// Calls `readElement(element, store)` for each element of the table. A refused table leaves `store` as it was.
    template <typename Store, typename Reader>
    bool read(const Table& table, Store& store, Reader readElement) const
    {
        Store fresh;
        if (!visitTable(table, [&](const ConfigElement& element) { readElement(element, fresh); }))
            return false;
        store = std::move(fresh);
        return true;
    }

    /// Reads a table whose entries have a "content" array: one record, `makeRecord(entry, row)`, for each row.
    template <typename Record, typename Maker>
    bool readLists(const Table& table, ConfigLists<Record>& store, Maker makeRecord) const
    {
        return read(table, store, [&](const ConfigElement& entry, ConfigLists<Record>& lists) {
            entry.forEachContent([&](const ConfigElement& row) {
                const Record record{makeRecord(entry, row)};
                lists[record.id].push_back(record);
            });
        });
    }

private:
    bool visitTable(const Table& table, const ConfigElement::Visitor& visit) const;

    const char* m_readerName;
    std::unique_ptr<rapidjson::Document> m_document; ///< Null when the file was refused.
};
