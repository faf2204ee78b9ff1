/*
 * Keeps the upgrade grades of the planes and wing planes, and works out what each grade gives and
 * costs. `loadData` builds one table of figures for each plane from the configuration, then takes
 * the grades from the saved JSON text, or sets and saves first-run grades when there is none. An
 * upgrade changes the grade in memory and writes all grades back as one text under a single
 * settings key. The constant tables `kPlanes` and `kProperties` drive reading, saving, prices and
 * tips, so the same loops serve every plane and property.
 */
#include "game/data/user/DataUIPlaneUpgrade.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/data/ItemNames.h"
#include "game/data/config/GameConfig.h"
#include "game/data/config/JsonResource.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/data/user/ShopItems.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/achievement/UIAchievementMgr.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace {

constexpr const char* kGradesKey = "BKUserData_json";

// `firstGrade` is where all three properties start on a first run, `maxGrade` caps the grades read
// from a save, and `tipFile` is the number in the name of the plane's tip file.
struct Plane {
    const char* name;
    int firstGrade;
    int maxGrade;
    int tipFile;
};

constexpr std::array<Plane, 7> kPlanes{{
    {ItemName::kXfu5, 2, 10, 5},
    {ItemName::kP63, 2, 7, 2},
    {ItemName::kBf109, 2, 8, 3},
    {ItemName::kGo229, 2, 11, 6},
    {ItemName::kHen, 2, 9, 4},
    {ItemName::kP40, 1, 6, 1},
    {ItemName::kS07, 2, 11, 7},
}};

// Ties a saved key to its grade, its cost column and its tip columns. The member pointers let one
// loop or lookup handle all three properties without a branch for each.
struct Property {
    const char* name;
    int BKPlaneProperty::*grade;
    BKPlaneUpgradeInfo::Costs BKPlaneUpgradeInfo::*costs;
    unsigned firstTip; ///< Columns of a row of the tip file.
    unsigned lastTip;
};

/// In the order in which they are saved.
constexpr std::array<Property, 3> kProperties{{
    {GradeKey::kDefense, &BKPlaneProperty::defenseGrade, &BKPlaneUpgradeInfo::lifeCost, 1, 2},
    {GradeKey::kAttack, &BKPlaneProperty::attackGrade, &BKPlaneUpgradeInfo::attackCost, 3, 5},
    {GradeKey::kXuli, &BKPlaneProperty::xuliGrade, &BKPlaneUpgradeInfo::xuliCost, 6, 7},
}};

// Compares the text of the names, not their addresses, because one side is a `std::string`. Gives
// null when no row matches.
template <typename Row, std::size_t Size>
const Row* findByName(const std::array<Row, Size>& table, const std::string& name)
{
    const auto* const found = std::ranges::find_if(table, [&](const Row& row) { return name == row.name; });
    return found == table.end() ? nullptr : found;
}

// Uses `find` because `operator[]` would add an entry for an unknown name and can't be called from
// the const getters.
template <typename Value>
Value valueOrZero(const std::map<std::string, Value>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? Value{} : found->second;
}

/// A missing record counts as zeros.
BKPlaneUpgradeInfo buildUpgradeTable(int planeType)
{
    GameConfig& config = *GameConfig::shareGameConfig();
    BKPlaneUpgradeInfo table;
    const ConfigPlayer* plane = config.getConfigPlayer()->getConfigPlayer(planeType);
    for (int grade = 0; plane && grade < BKPlaneUpgradeInfo::kGradeCount; ++grade) {
        const auto at = static_cast<std::size_t>(grade);
        // Life, gun and power records are looked up separately, so a missing one leaves only its
        // own columns at zero.
        if (const ConfigPlayerLife* life = config.getConfigPlayer()->getConfigPlayerLife(planeType, grade)) {
            table.life[at] = static_cast<float>(life->lifeValue);
            table.lifeCost[at] = life->needCoin;
        }
        if (const ConfigMainGun* gun = config.getConfigMainGun()->getConfigMainGun(plane->mainGunType, grade)) {
            table.attack[at] = static_cast<float>(gun->hit);
            table.attackCost[at] = gun->needCoin;
        }
        if (const ConfigPower* power = config.getConfigPower()->getConfigPower(plane->powerType, grade)) {
            // A `coolTime` of 0 gives a ratio of 0 instead of a division by zero.
            table.xuliRatio[at] = power->coolTime != 0 ? power->continueTime / power->coolTime : 0;
            table.xuliCost[at] = power->needCoin;
            table.continueTime[at] = power->continueTime;
            table.coolTime[at] = power->coolTime;
        }
    }
    return table;
}

/// Leaves `grade` alone unless the object has such an integer.
void readGrade(const rapidjson::Value* object, const char* key, int maxGrade, int& grade)
{
    const rapidjson::Value* value = findJsonMember(object, key);
    // Brings a saved grade into range: with a cap of 7, a saved 12 becomes 7 and a saved 0 becomes
    // 1.
    if (value && value->IsInt())
        grade = std::clamp(value->GetInt(), 1, maxGrade);
}

// The column type is a template parameter because figures are held as floats and costs as ints;
// both are compared as floats. The result starts at 0, which is also what an empty map gives
// before `loadData`.
template <typename Column>
float largest(const std::map<std::string, BKPlaneUpgradeInfo>& tables, Column BKPlaneUpgradeInfo::*column)
{
    float result = 0;
    for (const auto& [name, table] : tables)
        result = std::max(result, static_cast<float>(std::ranges::max(table.*column)));
    return result;
}

// The cap belongs to the plane in use, whichever plane is being upgraded. Both the affordability
// check and the achievement check measure against it.
int capOfPlaneInUse()
{
    return DataUIPlaneUpgrade::getMaxGradeByPlaneName(BKUserData::getCurrentUsePlaneName());
}

} // namespace

int BKPlaneUpgradeInfo::upgradeCost(const std::string& key, int grade) const
{
    const Property* property = findByName(kProperties, key);
    if (!property || grade < 0 || grade >= kGradeCount)
        return 0;
    // The grade is the index, with no shift: the attack key with grade 2 reads `attackCost[2]`,
    // the price of going from 2 to 3.
    return (this->*property->costs)[static_cast<std::size_t>(grade)];
}

void DataUIPlaneUpgrade::loadData()
{
    // Assignment replaces the table of an earlier load, so repeating the load leaves no stale
    // figures.
    for (const auto& [name, planeType] : PlaneNameIDMapKey)
        m_upgradeTables[name] = buildUpgradeTable(planeType);

    const std::string json = BKUserData::getKS(kGradesKey, "");
    if (!json.empty()) {
        // A saved text ends the load here. What follows runs only while the key is empty, and
        // `initData` ends that state by saving the first-run grades.
        readGrades(json);
        return;
    }
    for (int box = 0; box < BKUserData::kRankingBoxCount; ++box)
        BKUserData::user_has_geted_ranking_box(box);
    initData();
}

void DataUIPlaneUpgrade::initData()
{
    setDefaultGrades();
    saveData();
}

void DataUIPlaneUpgrade::setDefaultGrades()
{
    for (const char* name : ItemName::kWingPlanes)
        m_wingPlaneGrades[name] = 1;
    for (const Plane& plane : kPlanes)
        m_planeGrades[plane.name] = {plane.firstGrade, plane.firstGrade, plane.firstGrade};
}

void DataUIPlaneUpgrade::readGrades(const std::string& json)
{
    // The defaults come first because `readGrade` overwrites only what the text holds. A plane or
    // property that is absent from the save thus keeps its first-run grade.
    setDefaultGrades();
    rapidjson::Document root;
    // The iterative parser keeps its state off the call stack, so deep nesting in the text can't
    // overflow it.
    root.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    for (const char* name : ItemName::kWingPlanes)
        readGrade(&root, name, kMaxWingPlaneGrade, m_wingPlaneGrades[name]);
    for (const Plane& plane : kPlanes) {
        const rapidjson::Value* grades = findJsonMember(&root, plane.name);
        // The cap is the plane's own here, so a p40 property stops at 6 while one of the go229 may
        // reach 11.
        for (const Property& property : kProperties)
            readGrade(grades, property.name, plane.maxGrade, m_planeGrades[plane.name].*property.grade);
    }
}

// Writes wing planes as plain integers and each plane as an object with one integer per property,
// all under their names. `readGrades` looks for this same shape, so the two must change together.
// The flush at the end spares callers from doing it.
void DataUIPlaneUpgrade::saveData() const
{
    rapidjson::StringBuffer json;
    rapidjson::Writer writer(json);
    writer.StartObject();
    for (const char* name : ItemName::kWingPlanes) {
        writer.Key(name);
        writer.Int(getWingPlaneGrade(name));
    }
    for (const Plane& plane : kPlanes) {
        writer.Key(plane.name);
        writer.StartObject();
        for (const Property& property : kProperties) {
            writer.Key(property.name);
            writer.Int(getPlanePropertyGrade(plane.name, property.name));
        }
        writer.EndObject();
    }
    writer.EndObject();

    BKUserData::setKI("test_int", 2);
    BKUserData::setKS(kGradesKey, json.GetString());
    engine::Settings::flush();
}

int DataUIPlaneUpgrade::getCreatePlaneIDByName(const std::string& name)
{
    const PlaneNameID* plane = findByName(PlaneNameIDMapKey, name);
    return plane ? plane->planeType : -1;
}

int DataUIPlaneUpgrade::getMaxGradeByPlaneName(const std::string& name)
{
    // Searches the constant table, not the loaded maps, so the cap can be asked for before
    // `loadData`.
    const Plane* plane = findByName(kPlanes, name);
    engine::verify(plane != nullptr, "bad plane name");
    return plane ? plane->maxGrade : 1;
}

BKPlaneUpgradeInfo DataUIPlaneUpgrade::getInfoByName(const std::string& name) const
{
    return valueOrZero(m_upgradeTables, name);
}

int DataUIPlaneUpgrade::getPlanePropertyGrade(const std::string& plane, const std::string& key) const
{
    const Property* property = findByName(kProperties, key);
    // `->` binds tighter than `.*`, so the member pointer is fetched first and then applied to the
    // plane's record, or to a record of zeros for an unknown plane.
    return property ? valueOrZero(m_planeGrades, plane).*property->grade : 1;
}

void DataUIPlaneUpgrade::upgradePlaneProperty(const std::string& plane, const std::string& key)
{
    BKPlaneProperty& grades = m_planeGrades[plane];
    if (const Property* property = findByName(kProperties, key))
        ++(grades.*property->grade);
    // Tested after the increment and on the lowest of the three grades: with a cap of 7, grades 7,
    // 7 and 6 don't qualify, but raising the 6 does.
    if (std::min({grades.defenseGrade, grades.attackGrade, grades.xuliGrade}) >= capOfPlaneInUse())
        UIAchievementMgr::check_achievement(E_ACHIEVEMENT_ALL_GRADES_AT_CAP);
    saveData();
}

void DataUIPlaneUpgrade::upgradeWingPlane(const std::string& name)
{
    int& grade = m_wingPlaneGrades[name];
    // The event carries the grade being reached, hence the + 1 ahead of the increment: going from
    // 1 to 2 reports 2.
    ZanvoSdkOsSetEvent("UPGRADE_WM", fmt::format("{}_{}", name, grade + 1).c_str());
    ++grade;
    saveData();
}

int DataUIPlaneUpgrade::getWingPlaneGrade(const std::string& name) const
{
    return valueOrZero(m_wingPlaneGrades, name);
}

std::string DataUIPlaneUpgrade::get_grade_zhuizong() const
{
    return std::to_string(getWingPlaneGrade(ItemName::kZhuizong));
}

std::string DataUIPlaneUpgrade::get_grade_zhineng() const
{
    return std::to_string(getWingPlaneGrade(ItemName::kZhineng));
}

std::string DataUIPlaneUpgrade::get_grade_zhenlie() const
{
    return std::to_string(getWingPlaneGrade(ItemName::kZhenlie));
}

float DataUIPlaneUpgrade::getMaxDefense() const
{
    return largest(m_upgradeTables, &BKPlaneUpgradeInfo::life);
}

float DataUIPlaneUpgrade::getMaxAttack() const
{
    return largest(m_upgradeTables, &BKPlaneUpgradeInfo::attack);
}

float DataUIPlaneUpgrade::getMaxXuli() const
{
    return largest(m_upgradeTables, &BKPlaneUpgradeInfo::xuliRatio);
}

float DataUIPlaneUpgrade::getXuliMaxCoinNeed() const
{
    return largest(m_upgradeTables, &BKPlaneUpgradeInfo::xuliCost);
}

bool DataUIPlaneUpgrade::check_user_can_upgrade_plane_by_name(const std::string& plane) const
{
    const BKPlaneUpgradeInfo table = getInfoByName(plane);
    // One affordable property is enough. The cap is worked out once, when the lambda is made, and
    // not again for each property.
    return std::ranges::any_of(kProperties, [&, cap = capOfPlaneInUse()](const Property& property) {
        const int grade = getPlanePropertyGrade(plane, property.name);
        return grade < cap && QvtGetCoinTotall() >= table.upgradeCost(property.name, grade);
    });
}

std::string DataUIPlaneUpgrade::getPlaneUpgradeTip(const std::string& plane, const std::string& key, int grade)
{
    const Plane* row = findByName(kPlanes, plane);
    if (!row)
        return {};
    const auto tips = loadJsonResource("DataUIPlaneUpgrade::getPlaneUpgradeTip",
                                       fmt::format("config/plane_upgrade_tip_{}.json", row->tipFile));
    const Property* property = findByName(kProperties, key);
    if (!property)
        return {};

    std::string result;
    // The grade is the row index, unshifted. Within the row, the defence key reads columns 1 and
    // 2, attack 3 to 5, and xuli 6 and 7.
    const rapidjson::Value* texts = findJsonElement(tips.get(), static_cast<unsigned>(grade));
    for (unsigned column = property->firstTip; column <= property->lastTip; ++column) {
        const rapidjson::Value* text = findJsonElement(texts, column);
        if (text && text->IsString())
            camcat_string_with_3_black(&result, text->GetString());
    }
    return result;
}

void DataUIPlaneUpgrade::camcat_string_with_3_black(std::string* result, const std::string& text)
{
    // The tip files' cells can hold the word "null" for no text; skipping it also skips the
    // blanks.
    if (text != "null")
        *result += text + "   ";
}
