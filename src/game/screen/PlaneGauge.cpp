/*
 * Turns a plane's grade into the numbers and pictures that the screens show. `PlaneGauge::of`
 * reads the grade and its cap from the user data, then works out two percentages on one scale:
 * where the plane stands now and where it would stand at its cap.
 */
#include "game/screen/PlaneGauge.h"

#include "game/data/ItemNames.h"
#include "game/data/PictureName.h"
#include "game/data/user/BKUserData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFull = 100;

// A damaged save can hold any grade.
std::size_t rowOf(int grade)
{
    // Grades count from 1 and rows from 0, so grade 3 reads row 2. Grade 0 or less reads the first
    // row, and one above `kGradeCount` the last.
    return static_cast<std::size_t>(std::clamp(grade, 1, BKPlaneUpgradeInfo::kGradeCount) - 1);
}

int rootPercentOf(float part, float whole)
{
    if (part <= 0 || whole <= 0)
        return 0;
    // The root lifts small shares so that they stay visible on the bar: a quarter of the whole
    // gives 50, not 25.
    return static_cast<int>(std::sqrt(static_cast<double>(part) / static_cast<double>(whole)) * kFull);
}

} // namespace

int percentOf(float part, float whole)
{
    // The fraction is cut off, not rounded: 2 of 3 gives 66.
    return whole > 0 ? static_cast<int>(part * kFull / whole) : 0;
}

PlaneGauge PlaneGauge::of(const std::string& plane, const std::string& gradeKey)
{
    const BKUserData& user = *BKUserData::shareBKUserData();
    const BKPlaneUpgradeInfo info = user.getInfoByName(plane);
    const int grade = user.getPlanePropertyGrade(plane, gradeKey);
    const int cap = BKUserData::getMaxGradeByPlaneName(plane);

    if (gradeKey == GradeKey::kXuli) {
        // The power weapons have no common measure, so their prices stand in for their worth.
        const auto topPrice = static_cast<float>(info.xuliCost[rowOf(cap)]);
        // The top price is spread evenly over the grades. With a top price of 9000, grade 2 of 6
        // is worth 3000; against a dearest of 12000 that shows as 50, and the cap as 86.
        const float worth = topPrice * static_cast<float>(grade) / static_cast<float>(cap);
        const float dearest = user.getXuliMaxCoinNeed();
        return {grade, cap, rootPercentOf(worth, dearest), rootPercentOf(topPrice, dearest)};
    }

    const bool isAttack = gradeKey == GradeKey::kAttack;
    const BKPlaneUpgradeInfo::Values& values = isAttack ? info.attack : info.life;
    const float best = isAttack ? user.getMaxAttack() : user.getMaxDefense();
    return {grade, cap, percentOf(values[rowOf(grade)], best), percentOf(values[rowOf(cap)], best)};
}

std::string PlaneGauge::gradeText() const
{
    return fmt::format("{}/{}", grade, cap);
}

std::string planeNamePicture(const std::string& plane, NameStyle style)
{
    return BKResT(fmt::format("ui3/plane_item/name/{:02}_{}", BKUserData::getCreatePlaneIDByName(plane),
                              style == NameStyle::Owned ? "blue" : "gray"));
}
