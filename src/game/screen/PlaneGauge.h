#pragma once

#include <string>

/// How one grade of a plane is shown, at home and on the upgrade screen. The percentages compare the plane with the
/// best that any plane can reach.
struct PlaneGauge {
    /// `gradeKey` is a `GradeKey`.
    static PlaneGauge of(const std::string& plane, const std::string& gradeKey);

    /// Such as "2/6".
    std::string gradeText() const;

    int grade = 0;
    int cap = 0;
    int percent = 0;
    int percentAtCap = 0;
};

/// `part` as a whole percentage of `whole`; 0 when there is no whole.
int percentOf(float part, float whole);

enum class NameStyle { Owned, ForSale };

/// The picture of a plane's name.
std::string planeNamePicture(const std::string& plane, NameStyle style);
