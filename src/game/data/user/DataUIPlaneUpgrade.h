#pragma once

#include <array>
#include <map>
#include <string>

/// A plane's grades. They start at 1, and grade g uses the configuration records of grade g - 1.
struct BKPlaneProperty {
    int defenseGrade = 0;
    int attackGrade = 0;
    int xuliGrade = 0;
};

/// A plane's figures by configuration grade. The cost at index g is the price of going from grade g to g + 1.
struct BKPlaneUpgradeInfo {
    static constexpr int kGradeCount = 11;
    using Values = std::array<float, kGradeCount>;
    using Costs = std::array<int, kGradeCount>;

    /// The price of raising the `GradeKey` from `grade`; 0 past the end of the table.
    int upgradeCost(const std::string& key, int grade) const;

    Values life{};
    Costs lifeCost{};
    Values attack{};
    Costs attackCost{};
    Values xuliRatio{}; ///< `continueTime` / `coolTime`.
    Costs xuliCost{};
    Values continueTime{};
    Values coolTime{};
};

/// The upgrade grades of the planes and wing planes, which go by their `ItemName`. Every change is saved at once.
/// A name that is none of them has grade 0 and a table of zeros.
class DataUIPlaneUpgrade {
public:
    static constexpr int kMaxWingPlaneGrade = 3;

    /// Builds the upgrade tables from the configuration and reads the saved grades. May be repeated.
    void loadData();

    /// Sets the grades of a first run, and saves.
    void initData();
    void saveData() const;

    /// The plane's `PlaneType`, or -1.
    static int getCreatePlaneIDByName(const std::string& name);

    /// An unknown name fails an assertion and gives 1.
    static int getMaxGradeByPlaneName(const std::string& name);

    BKPlaneUpgradeInfo getInfoByName(const std::string& name) const;

    /// 1 for a key that is no `GradeKey`.
    int getPlanePropertyGrade(const std::string& plane, const std::string& key) const;

    /// The caller has checked the cap and taken the coins.
    void upgradePlaneProperty(const std::string& plane, const std::string& key);
    void upgradeWingPlane(const std::string& name);

    int getWingPlaneGrade(const std::string& name) const;
    std::string get_grade_zhuizong() const;
    std::string get_grade_zhineng() const;
    std::string get_grade_zhenlie() const;

    /// The largest figures over all planes and grades.
    float getMaxDefense() const;
    float getMaxAttack() const;
    float getMaxXuli() const;
    float getXuliMaxCoinNeed() const;

    /// Whether the coins pay for an upgrade of `plane` that is below the cap of the plane in use.
    bool check_user_can_upgrade_plane_by_name(const std::string& plane) const;

    /// Each tip is followed by three blanks. Empty when there is none, and with a log line without the tip file.
    static std::string getPlaneUpgradeTip(const std::string& plane, const std::string& key, int grade);

    /// Appends `text` and three blanks, unless the text is "null".
    static void camcat_string_with_3_black(std::string* result, const std::string& text);

private:
    void setDefaultGrades();
    void readGrades(const std::string& json);

    std::map<std::string, BKPlaneUpgradeInfo> m_upgradeTables;
    std::map<std::string, BKPlaneProperty> m_planeGrades;
    std::map<std::string, int> m_wingPlaneGrades;
};
