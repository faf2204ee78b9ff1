/*
 * Writes the power weapons as JSON: a list of weapons with their charging times, then a separate
 * table of per-grade entries for each kind. The kind table drives this, as it ties the source's
 * name for a kind to its output table and to the function that writes its entries. A kind's
 * position there serves as its number throughout, so reordering the rows would change the ids
 * written.
 */
#include "content/arsenal/Arsenal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace content {

namespace {

/// One row for each place of the weapon, all with the same `members`.
std::string placedRows(const Graded& power, const std::string& members)
{
    // Places come from the required "at" attribute. With "0,50 10,50" the same members are written
    // twice, with the positions "0;50" and "10;50".
    std::vector<std::string> rows;
    for (const Offset place : power.offsets("at"))
        rows.push_back(fmt::format(R"({{{},"position":"{}"}})", members, pointText(place)));
    return fmt::format(R"("content":{})", jsonArray(rows));
}

std::string blackHoleMembers(const Graded& power)
{
    return placedRows(power, fmt::format(R"("type":{},"scope":{})", power.integer("type"), power.integer("scope")));
}

std::string laserMembers(const Graded& power)
{
    return placedRows(power, fmt::format(R"("type":0,"hit":{})", power.integer("hit")));
}

std::string energyMembers(const Graded& power)
{
    // The zoom and reduction may be fractions and are written in their shortest usual form, so 2.0
    // appears as 2, while the resource and rotation are rounded to whole numbers.
    return placedRows(power,
                      fmt::format(R"("resource":{},"rotate":{},"zoom":{:g},"reduce":{:g})", power.integer("resource"),
                                  power.integer("rotate"), power.number("zoom"), power.number("reduce")));
}

std::string volleyMembers(const Graded& power)
{
    // All rows are equal and sit at "0;0"; only their number varies. A count of 3 gives three such
    // rows, and no count gives one.
    const std::vector<std::string> rows(powerCount(power),
                                        fmt::format(R"({{"hit":{},"position":"0;0"}})", power.integer("hit")));
    return fmt::format(R"("acc":{},"shootFreq":{:g},"content":{})", power.integer("acc"), power.number("every"),
                       jsonArray(rows));
}

std::string lightMembers(const Graded& power)
{
    // Has no list of rows, unlike the other kinds; only the bounce comes from the source.
    return fmt::format(R"("type":0,"adsorb":0,"bounce":{},"hit":0,"position":"0;50")", power.integer("bounce"));
}

struct PowerKind {
    std::string_view name;
    std::string_view table;
    /// What an entry of the table holds besides its id and grade.
    std::string (*members)(const Graded&);
};

/// In the order of the game's power kinds.
constexpr std::array<PowerKind, 7> kPowerKinds{{
    {"blackHole", "powerBlackHole", blackHoleMembers},
    {"rocket", "powerRocket", volleyMembers},
    {"missile", "powerMissile", volleyMembers},
    {"energy", "powerEnergy", energyMembers},
    {"laser", "powerLaser", laserMembers},
    {"light", "powerLight", lightMembers},
    {"superMissile", "powerSuperMissile", volleyMembers},
}};

std::string chargeGrade(const Graded& power)
{
    // Checked at each grade, because a step can pass at first and fail later: "10-1g" is still 1
    // at grade 9 but 0 at grade 10, where it is refused.
    if (power.number("cool") <= 0)
        power.refuse("cool", fmt::format("is not above 0 at grade {}", power.grade()));
    return fmt::format(R"({{"grade":{},"needCoin":{},"coolTime":{:g},"continueTime":{:g}}})", power.grade(),
                       power.integer("cost"), power.number("cool"), power.number("seconds"));
}

} // namespace

int powerKind(const ArsenalPlane& plane)
{
    if (!plane.has("power"))
        return -1;
    // The kind is read at grade 0, so it cannot change with upgrades. The result is a position in
    // the kind table: "laser" gives 4.
    const Graded power = plane.at("power", 0);
    const auto kind = std::ranges::find(kPowerKinds, power.text("kind"), &PowerKind::name);
    if (kind == kPowerKinds.end())
        power.refuse("kind", "is no power weapon");
    return static_cast<int>(kind - kPowerKinds.begin());
}

int powerCount(const Graded& power)
{
    // Listed places take precedence, and a "count" beside them is ignored.
    return power.has("at") ? static_cast<int>(power.offsets("at").size()) : power.integer("count", 1);
}

std::string powerTable(const std::vector<ArsenalPlane>& planes)
{
    std::vector<std::string> weapons;
    std::array<std::vector<std::string>, kPowerKinds.size()> entries;
    for (const ArsenalPlane& plane : planes) {
        const int kind = powerKind(plane);
        if (kind < 0)
            continue;
        // Entries are numbered by grade alone, so a second plane of the same kind would repeat the
        // ids 0, 1, 2 and so on. The test has to come before this plane adds its own entries.
        if (!entries[kind].empty())
            plane.at("power", 0).refuse("kind", "is another plane's already");

        std::vector<std::string> grades;
        for (int grade = 0; grade <= plane.lastGrade(); ++grade) {
            const Graded power = plane.at("power", grade);
            grades.push_back(chargeGrade(power));
            // The entry for the kind's own table is made beside the charging record, so both lists
            // cover the same grades.
            entries[kind].push_back(
                fmt::format(R"({{"id":{0},"grade":{0},{1}}})", grade, kPowerKinds[kind].members(power)));
        }
        weapons.push_back(fmt::format(R"({{"id":{0},"name":"{1}","resource":{0},"content":{2}}})", kind,
                                      plane.at("power", 0).text("name"), jsonArray(grades)));
    }

    std::string table = fmt::format(R"({{"power":{})", jsonArray(weapons));
    // A kind that no plane uses still gets its key, with an empty array. The object opened with
    // the weapons list is closed only on return.
    for (std::size_t kind = 0; kind < kPowerKinds.size(); ++kind)
        table += fmt::format(R"(,"{}":{})", kPowerKinds[kind].table, jsonArray(entries[kind]));
    return table + "}";
}

} // namespace content
