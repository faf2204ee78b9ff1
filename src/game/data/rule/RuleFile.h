#pragma once

#include "game/data/rule/RuleRecords.h"

#include <bit>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

/// The container of every rule file: a count and a byte offset for each table, then the tables' records.
/// It depends on nothing else, so that the content builder writes with the code that the game reads with.
template <typename... Records>
class RuleFile {
public:
    template <typename Record>
    std::vector<Record>& table()
    {
        return std::get<std::vector<Record>>(m_tables);
    }

    template <typename Record>
    const std::vector<Record>& table() const
    {
        return std::get<std::vector<Record>>(m_tables);
    }

    /// Null when `index` is outside the table.
    template <typename Record>
    const Record* record(int index) const
    {
        const auto position = static_cast<std::size_t>(index);
        return position < table<Record>().size() ? &table<Record>()[position] : nullptr;
    }

    /// Nothing for a short header, a negative count or offset, or a table that runs past the end.
    static std::optional<RuleFile> decode(std::span<const std::byte> bytes)
    {
        Header header;
        if (bytes.size() < sizeof header)
            return std::nullopt;
        std::memcpy(header.data(), bytes.data(), sizeof header);

        RuleFile file;
        auto place = header.begin();
        if (!(readTable(bytes, *place++, file.table<Records>()) && ...))
            return std::nullopt;
        return file;
    }

    std::vector<std::byte> encode() const
    {
        Header header;
        std::vector<std::byte> bytes(sizeof header);
        auto place = header.begin();
        ((*place++ = appendTable(bytes, table<Records>())), ...);
        std::memcpy(bytes.data(), header.data(), sizeof header);
        return bytes;
    }

private:
    static_assert(std::endian::native == std::endian::little, "records are copied as they are stored");

    struct TablePlace {
        std::int32_t count;
        std::int32_t offset;
    };
    using Header = std::array<TablePlace, sizeof...(Records)>;

    template <typename Record>
    static bool readTable(std::span<const std::byte> bytes, TablePlace place, std::vector<Record>& records)
    {
        // A negative count or offset turns into one that is too large.
        const auto count = static_cast<std::size_t>(place.count);
        const auto offset = static_cast<std::size_t>(place.offset);
        if (offset > bytes.size() || count > (bytes.size() - offset) / sizeof(Record))
            return false;
        records.resize(count);
        if (count > 0)
            std::memcpy(records.data(), bytes.data() + offset, count * sizeof(Record));
        return true;
    }

    template <typename Record>
    static TablePlace appendTable(std::vector<std::byte>& bytes, const std::vector<Record>& records)
    {
        const TablePlace place{static_cast<std::int32_t>(records.size()), static_cast<std::int32_t>(bytes.size())};
        const auto stored = std::as_bytes(std::span(records));
        bytes.resize(bytes.size() + stored.size());
        if (!stored.empty())
            std::memcpy(bytes.data() + place.offset, stored.data(), stored.size());
        return place;
    }

    std::tuple<std::vector<Records>...> m_tables;
};

using NpcRuleFile = RuleFile<StrategyRule, TrackRule, BarrageRule, AnimationRule, BatteryRule, BulletRule, EnemyRule>;
using BossRuleFile = RuleFile<RapidBodyRule, RapidPartRule, RapidMotionRule, BarrageRule, BossRule>;
using WeaponRuleFile = RuleFile<WeaponBulletRule, WeaponMgRule, WeaponExRule, WeaponBbRule>;
using PlayerRuleFile = RuleFile<PlayerRule>;
