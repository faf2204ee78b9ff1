#include "content/arsenal/Arsenal.h"
#include "game/data/DesignSize.h"

#include <fmt/format.h>

#include <array>

namespace content {

namespace {

constexpr const char* kNoTip = "null";

/// The places of the texts in a grade's row.
enum Slot { Life = 1, Hit = 3, Volley = 4, Recharge = 6, Power = 7, SlotCount };

using TipRow = std::array<std::string, SlotCount>;

TipRow emptyRow()
{
    TipRow row;
    row.fill(kNoTip);
    return row;
}

template <typename... Args>
std::string worded(const Graded& source, const char* name, const Args&... figures)
{
    try {
        return fmt::format(fmt::runtime(source.text(name)), figures...);
    } catch (const fmt::format_error& error) {
        source.refuse(name, error.what());
    }
}

int totalSize(const std::vector<VolleyBullet>& bullets)
{
    int total = 0;
    for (const VolleyBullet& bullet : bullets)
        total += bullet.size;
    return total;
}

std::string volleyTip(const ArsenalPlane& plane, int grade)
{
    const auto before = plane.at("gun", grade - 1).bullets("bullets");
    const auto after = plane.at("gun", grade).bullets("bullets");
    if (after.size() > before.size())
        return worded(plane.tips(), "bullets", after.size());
    return totalSize(after) > totalSize(before) ? worded(plane.tips(), "bigger") : kNoTip;
}

std::string powerTip(const Graded& power)
{
    // A black hole pulls from twice its scope, and a barrier's "bounce" is one below its chance.
    const int hit = power.integer("hit", 0);
    return worded(power, "tip", fmt::arg("count", powerCount(power)), fmt::arg("hit", hit),
                  fmt::arg("perSecond", hit * kFramesPerSecond), fmt::arg("reach", 2 * power.integer("scope", 0)),
                  fmt::arg("chance", power.integer("bounce", 0) + 1));
}

/// What reaching `grade` brings.
TipRow upgradeRow(const ArsenalPlane& plane, int grade)
{
    const Graded power = plane.at("power", grade);
    TipRow row = emptyRow();
    row[Life] = worded(plane.tips(), "life", plane.at("life", grade).integer("blood"));
    row[Hit] = worded(plane.tips(), "hit", plane.at("gun", grade).integer("hit"));
    row[Volley] = volleyTip(plane, grade);
    row[Recharge] =
        worded(plane.tips(), "recharge", power.integer("cool"), fmt::format("{:g}", power.number("seconds")));
    row[Power] = powerTip(power);
    return row;
}

TipRow topRow(const ArsenalPlane& plane)
{
    TipRow row = emptyRow();
    row[Life] = row[Hit] = row[Recharge] = worded(plane.tips(), "top");
    return row;
}

} // namespace

std::string upgradeTips(const ArsenalPlane& plane)
{
    // The screen counts grades from 1 and asks for the row of the next one, so it never reads rows 0 and 1.
    std::vector<TipRow> rows(2, emptyRow());
    for (int grade = 1; grade <= plane.top(); ++grade)
        rows.push_back(upgradeRow(plane, grade));
    rows.push_back(topRow(plane));

    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const TipRow& row : rows)
        texts.push_back(fmt::format(R"(["{}"])", fmt::join(row, R"(",")")));
    return jsonArray(texts);
}

} // namespace content
