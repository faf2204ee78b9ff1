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

struct Field {
    int offset;
    int width;
    int value;
};

/// Holds record `record` of header table `table`, of records `size` bytes long, against offsets written out by hand.
inline void expectFields(const std::string& bytes, int table, std::initializer_list<Field> fields, int record = 0,
                         int size = 0)
{
    const int start = valueAt<std::int32_t>(bytes, 8 * table + 4) + record * size;
    for (const auto& [offset, width, value] : fields) {
        const int stored =
            width == 2 ? valueAt<std::int16_t>(bytes, start + offset) : valueAt<std::int32_t>(bytes, start + offset);
        EXPECT_EQ(stored, value) << "table " << table << ", record " << record << ", offset " << offset;
    }
}

} // namespace content
