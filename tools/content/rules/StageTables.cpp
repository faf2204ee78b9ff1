/*
 * Writes two JSON tables as text: what power each gate asks for, and what each boss stage gives as
 * rewards. Each stage becomes one entry, and `tableText` wraps the entries in an object with a
 * single key. A boss stage's entry holds a record for each pair of reward grade and first or
 * repeated win, with a description built from the same amounts as its fields.
 */
#include "content/rules/StageTables.h"

#include "content/core/Error.h"
#include "game/data/SceneId.h"

#include <array>

namespace content {

namespace {

// Grade 0 is the slowest win and has no time limit; grade 2 is the fastest.
constexpr std::size_t kRewardGrades = 3;

struct Prize {
    const char* word; ///< As a <reward> names it, and as the table does.
    const char* label;
};

// The order matters: a prize's position here is also its position in `Amounts`, and it sets the
// order of the fields and of the description.
constexpr std::array<Prize, 5> kPrizes{{
    {"coin", "金币"},
    {"bomb", "炸弹"},
    {"relive", "复活卡"},
    {"debris", "碎片"},
    {"shield", "护盾"},
}};

using Amounts = std::array<int, kPrizes.size()>;

/// From a text such as "300 coin, 1 bomb".
Amounts readAmounts(const Element& reward, std::string_view attribute)
{
    // A prize that the text does not name stays at 0. "300 coin, 1 bomb" gives 300, 1, 0, 0, 0.
    Amounts amounts{};
    for (const std::string& item : split(reward.get(attribute), ",")) {
        const std::vector<std::string> words = split(item);
        const auto* const prize = std::ranges::find_if(kPrizes, [&](const Prize& p) { return words.back() == p.word; });
        if (words.size() != 2 || prize == kPrizes.end())
            fail(reward.place(), "\"{}\" is not a number of coin, bomb, relive, debris or shield", item);
        amounts[static_cast<std::size_t>(prize - kPrizes.begin())] = static_cast<int>(reward.toNumber(words[0]));
    }
    return amounts;
}

// A pass count of 0 stands for the first win and takes its amounts from "first"; 1 takes them from
// "again". With "within" at 60 and the amounts "300 coin, 1 bomb", grade 1 is described as
// "60秒内：金币×300 炸弹×1".
std::string rewardRecord(const Element& reward, std::size_t grade, int passCount)
{
    const Amounts amounts = readAmounts(reward, passCount == 0 ? "first" : "again");
    // Grade 0 is given for any win, so its "within" is not read and its time is written as 0.
    const int seconds = grade == 0 ? 0 : reward.integer("within");
    std::string description = grade == 0 ? "击败首领：" : fmt::format("{}秒内：", seconds);
    std::string fields;
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        // The field is written even for an amount of 0, while the description names only the
        // prizes that are given.
        fields += fmt::format(R"("{}": {}, )", kPrizes[i].word, amounts[i]);
        if (amounts[i] > 0)
            description += fmt::format("{}×{} ", kPrizes[i].label, amounts[i]);
    }
    // Each prize in the description ends with a space; this drops the last one.
    description.pop_back();
    return fmt::format(R"({{"passCount": {}, "grade": {}, "useTime": {}, {}"desc": "{}"}})", passCount, grade, seconds,
                       fields, description);
}

std::string bossModeEntry(const Element& stage)
{
    std::vector<Element> rewards = stage.children;
    std::erase_if(rewards, [](const Element& child) { return child.name != "reward"; });
    if (rewards.size() != kRewardGrades)
        fail(stage.place(), "a boss stage has {} rewards, from the slowest to the fastest", kRewardGrades);
    // The times must differ as well: 60 seconds for both grades is refused.
    if (rewards[2].integer("within") >= rewards[1].integer("within"))
        fail(rewards[2].place(), "the best reward must ask for the shortest time");

    std::vector<std::string> records;
    for (std::size_t grade = 0; grade < kRewardGrades; ++grade) {
        rewards[grade].allowOnly("within first again");
        // Gives six records in a fixed order: both pass counts of grade 0, then those of grade 1,
        // then those of grade 2.
        for (const int passCount : {0, 1})
            records.push_back(rewardRecord(rewards[grade], grade, passCount));
    }
    const std::string& title = stage.get("title");
    // The title goes into the JSON text without escaping, so either of these characters would
    // break the table.
    if (title.find_first_of("\"\\") != title.npos)
        fail(stage.place(), "a title holds no quotation marks or backslashes");
    return fmt::format("{{\"id\": {}, \"bossName\": \"{}\", \"content\": [\n  {}]}}", stage.integer("number"), title,
                       fmt::join(records, ",\n  "));
}

std::string tableText(std::string_view key, const std::vector<std::string>& entries)
{
    return fmt::format("{{\"{}\": [\n{}\n]}}\n", key, fmt::join(entries, ",\n"));
}

} // namespace

std::string gateTable(const RuleSources& sources)
{
    std::vector<std::string> entries;
    // Both modes number their stages from 0. The boss stages are shifted by `kFirstBossMode` to
    // keep the ids in this one table apart.
    for (const auto& [tag, firstId] : {std::pair{"stage", 0}, {"boss-stage", SceneId::kFirstBossMode}}) {
        for (const Element& stage : sources.all(tag)) {
            entries.push_back(fmt::format(R"({{"id": {}, "needPower": {}}})", firstId + stage.integer("number"),
                                          stage.integer("need-power")));
        }
    }
    return tableText("gateInfo", entries);
}

std::string bossModeTable(const RuleSources& sources)
{
    std::vector<std::string> entries;
    // These entries carry the plain stage number as their id, without the shift that `gateTable`
    // adds.
    for (const Element& stage : sources.all("boss-stage"))
        entries.push_back(bossModeEntry(stage));
    return tableText("bossModeDesc", entries);
}

} // namespace content
