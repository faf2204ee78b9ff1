#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace content {

/// A little-endian value of a rule file, read at a byte offset with no help from the record types.
template <typename Value>
Value valueAt(const std::string& bytes, int position)
{
    Value value{};
    std::memcpy(&value, bytes.substr(static_cast<std::size_t>(position), sizeof value).c_str(), sizeof value);
    return value;
}

/// A table of a rule file's header, and the records that it holds.
struct Table {
    int index;
    const char* record;
    int recordSize = 0;
};

/// A field of a record: its name, its offset and width in bytes, and the value that it must hold.
struct Field {
    const char* name;
    int offset;
    int width;
    int value;
};

/// Holds record `record` of `table` against names and offsets written out by hand. A failure names the field.
inline void expectFields(const std::string& bytes, const Table& table, std::initializer_list<Field> fields,
                         int record = 0)
{
    const int start = valueAt<std::int32_t>(bytes, 8 * table.index + 4) + record * table.recordSize;
    for (const auto& [name, offset, width, value] : fields) {
        const int stored =
            width == 2 ? valueAt<std::int16_t>(bytes, start + offset) : valueAt<std::int32_t>(bytes, start + offset);
        EXPECT_EQ(stored, value) << table.record << " " << record << " of table " << table.index << ": " << name
                                 << ", at offset " << offset;
    }
}

} // namespace content
