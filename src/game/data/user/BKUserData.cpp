/*
 * Keeps the player's choices and stage records in the settings store and derives the fighting
 * value and completion percentage from them. Getters go back to the store instead of a copy in the
 * object, and most integers pass through the BK functions, which obscure them. The selected plane
 * and wing plane are also copied to KestrixGamer, so they should be changed through the setters
 * here. Only the wing plane, passed stage and star setters flush the store; after the others that
 * is left to the caller.
 */
#include "game/data/user/BKUserData.h"

#include "engine/core/Settings.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemId.h"
#include "game/data/PlaneType.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/user/ShopItems.h"
#include "game/host/ZanvoSdk.h"
#include "game/screen/achievement/AchievementState.h"
#include "game/screen/achievement/UIAchievementMgr.h"

#include <fmt/core.h>

#include <span>

namespace {

constexpr const char* kButtonSideKey = "left_right_flag";
// Stored numbers of their own, so the enum's values can change without altering the meaning of
// saved settings.
constexpr int kStoredLeft = 1;
constexpr int kStoredRight = 2;

constexpr const char* kScenePassKey = "scene_pass";
constexpr const char* kBestCompletionKey = "history_wangchengdu";

// What each figure weighs in the fighting value.
constexpr int kGunWeight = 23;
constexpr int kLifeWeight = 2;
constexpr int kWingGunWeight = 2;
constexpr int kZhenlieGunWeight = 6;

// What each feat adds to the completion percentage. A stage passed, and one with three stars, add 1 each.
constexpr float kBaseCompletion = 2.2F;
constexpr float kBossGateCompletion = 1.5F;
constexpr float kAchievementCompletion = 0.6F;
constexpr float kMajorAchievementCompletion = 3.2F;

// The two setting keys of one box. storeRankingBox writes both flags together and keeps them
// opposite, one 1 and the other 0.
struct RankingBoxKeys {
    const char* collected;
    const char* waiting;
};

constexpr std::array<RankingBoxKeys, BKUserData::kRankingBoxCount> kRankingBoxKeys{
    {{"n1", "r1"}, {"n2", "r2"}, {"n3", "r3"}}};

// Callers test the result for null: storing then does nothing, and the waiting check answers
// false.
const RankingBoxKeys* rankingBoxKeys(int box)
{
    return configAt<RankingBoxKeys>(kRankingBoxKeys, box);
}

void storeRankingBox(int box, bool collected)
{
    if (const RankingBoxKeys* keys = rankingBoxKeys(box)) {
        BKSetIntegerForKey(keys->collected, collected ? 1 : 0);
        BKSetIntegerForKey(keys->waiting, collected ? 0 : 1);
    }
}

// Relies on the wing planes filling consecutive rows of ShopItemKeyMap from kFirstWingPlane on, as
// many as kWingPlanes has names.
std::span<const ShopItem> wingPlaneItems()
{
    return std::span(ShopItemKeyMap).subspan(ShopRow::kFirstWingPlane, ItemName::kWingPlanes.size());
}

std::string starsKey(int stage)
{
    // Stages count from 0 but their keys from 1, so stage 0 is kept under scene_1_star_num.
    // Another format would lose the stars already saved.
    return fmt::format("scene_{}_star_num", stage + 1);
}

/// 0 when a record is missing.
int mainGunHit(int planeType, int grade)
{
    GameConfig& config = *GameConfig::shareGameConfig();
    const ConfigPlayer* plane = config.getConfigPlayer()->getConfigPlayer(planeType);
    const ConfigMainGun* gun = plane ? config.getConfigMainGun()->getConfigMainGun(plane->mainGunType, grade) : nullptr;
    return gun ? gun->hit : 0;
}

int lifeValue(int planeType, int grade)
{
    const auto* life = GameConfig::shareGameConfig()->getConfigPlayer()->getConfigPlayerLife(planeType, grade);
    return life ? life->lifeValue : 0;
}

float completionOf(E_ACHIEVEMENT id)
{
    const bool isMajor =
        id == E_ACHIEVEMENT_PASS_STAGE_4 || id == E_ACHIEVEMENT_FIRST_BLOOD || id == E_ACHIEVEMENT_ANY_WING_PLANE;
    return isMajor ? kMajorAchievementCompletion : kAchievementCompletion;
}

// Adds up the feats as a float and drops the fraction only at the end. With 10 stages passed, 4 of
// them with three stars, 2 boss gates, 5 ordinary achievements and 1 major one, the sum is 14 + 3
// + 2.2 + 3 + 3.2 = 25.4, which gives 25.
int computeCompletion()
{
    auto sum = static_cast<float>(BKUserData::getScenePassCount() + BKUserData::getScene3StarCount());
    for (int gate = 0; gate < SceneId::kStageCount; ++gate) {
        if (GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(gate)->isPassed())
            sum += kBossGateCompletion;
    }
    sum += kBaseCompletion;
    for (int number = 0; number < kAchievementCount; ++number) {
        const auto id = static_cast<E_ACHIEVEMENT>(number);
        // The comparison is >= so that an achievement keeps counting after its state has moved
        // beyond reached.
        if (getAchievementState(id) >= kAchievementReached)
            sum += completionOf(id);
    }
    return static_cast<int>(sum);
}

} // namespace

std::unique_ptr<BKUserData> BKUserData::m_instance;

BKUserData* BKUserData::shareBKUserData()
{
    if (!m_instance) {
        // Stored before it loads, so that whatever the loading calls finds this same object.
        m_instance = std::make_unique<BKUserData>();
        m_instance->loadData();
    }
    return m_instance.get();
}

void BKUserData::destroyInstance()
{
    // Pointers handed out earlier dangle from here on; the next shareBKUserData builds a new
    // object and loads it again.
    m_instance.reset();
}

void BKUserData::loadData()
{
    DataUIPlaneUpgrade::loadData();
    DataUIBossSummay::loadData();
}

// Updates the running game and the stored setting together. A name that matches no wing plane
// changes neither.
void BKUserData::setCurrentUseWingPlane(const std::string& name)
{
    for (const ShopItem& item : wingPlaneItems()) {
        if (item.name != name)
            continue;
        KestrixGamer::shareKestrixGamer()->m_wingPlaneId = item.qvtId;
        BKSetIntegerForKey(SettingKey::kCurrentWingPlane, item.qvtId);
        engine::Settings::flush();
    }
}

std::string BKUserData::getWingPlaneNameByQvtID(int itemId)
{
    for (const ShopItem& item : wingPlaneItems()) {
        if (item.qvtId == itemId)
            return item.name;
    }
    return {};
}

std::string BKUserData::getCurrentUseWingPlane()
{
    return getWingPlaneNameByQvtID(BKGetIntegerForKey(SettingKey::kCurrentWingPlane, ItemId::kNone));
}

// Stores the row's distance from the first plane, so the third plane is saved as 2; S07 has a
// choice number of its own. Rows before the planes are ignored.
void BKUserData::setCurrentUsePlane(const std::string& name)
{
    const int row = getIdxByName(name);
    if (row < ShopRow::kFirstPlane)
        return;
    const int choice = row == ShopRow::kS07 ? PlaneChoice::kS07 : row - ShopRow::kFirstPlane;
    KestrixGamer::shareKestrixGamer()->m_planeId = choice;
    BKSetIntegerForKey(SettingKey::kCurrentPlane, choice);
}

std::string BKUserData::getCurrentUsePlaneName()
{
    const int choice = BKGetIntegerForKey(SettingKey::kCurrentPlane, PlaneChoice::kNone);
    // The choice serves as an index into kPlanes, so that list must keep the order of the shop
    // rows. A missing or unknown choice falls back to the P40.
    if (PlaneType::isStandard(choice))
        return ItemName::kPlanes[static_cast<std::size_t>(choice)];
    return choice == PlaneChoice::kS07 ? ItemName::kS07 : ItemName::kP40;
}

// Weighs gun hit, life and the wing plane's gun hit. A hit of 10, a life of 100 and a wing gun hit
// of 5 give 23 * 10 + 2 * 100 + 2 * 5 = 440, or 460 with the Zhenlie, whose weight is 6.
int BKUserData::getCurrentUserPlaneFight() const
{
    const int choice = BKGetIntegerForKey(SettingKey::kCurrentPlane, PlaneChoice::kNone);
    // Must come before the name is fetched, since getCurrentUsePlaneName would answer P40 even
    // with nothing chosen. The wing plane then does not count either.
    if (choice == PlaneChoice::kNone)
        return 0;

    const int type = PlaneChoice::toPlaneType(choice);
    const std::string name = getCurrentUsePlaneName();
    // Grades are lowered by one because the configuration lookups take them from 0, as the wing
    // plane's fixed grade 0 below shows.
    int fight = kGunWeight * mainGunHit(type, getPlanePropertyGrade(name, GradeKey::kAttack) - 1)
                + kLifeWeight * lifeValue(type, getPlanePropertyGrade(name, GradeKey::kDefense) - 1);

    const int wingPlane = BKGetIntegerForKey(SettingKey::kCurrentWingPlane, ItemId::kNone);
    if (wingPlane != ItemId::kNone)
        fight += mainGunHit(wingPlane, 0) * (wingPlane == ItemId::kZhenlie ? kZhenlieGunWeight : kWingGunWeight);
    return fight;
}

E_GAME_PANEL_BUTTON_LEFT_OR_RIGHT BKUserData::getGamePanelButtonLeftOrRight()
{
    // Without a saved side the answer is left; any stored number other than 1 means right.
    const bool isLeft = BKGetIntegerForKey(kButtonSideKey, kStoredLeft) == kStoredLeft;
    return isLeft ? E_GAME_PANEL_BUTTON_LEFT : E_GAME_PANEL_BUTTON_RIGHT;
}

void BKUserData::setGamePanelButtonLeftOrRight(E_GAME_PANEL_BUTTON_LEFT_OR_RIGHT side)
{
    BKSetIntegerForKey(kButtonSideKey, side == E_GAME_PANEL_BUTTON_LEFT ? kStoredLeft : kStoredRight);
}

int BKUserData::getScenePassID()
{
    // The default is -1 because 0 is a valid stage.
    return BKGetIntegerForKey(kScenePassKey, -1);
}

void BKUserData::setScenePass(int stage)
{
    // Overwrites without comparing, so a lower stage replaces a higher one.
    BKSetIntegerForKey(kScenePassKey, stage);
    engine::Settings::flush();
}

int BKUserData::getScene3StarInfoBySceneID(int stage)
{
    // -1 means that no result is stored, which differs from a stored 0 stars.
    return BKGetIntegerForKey(starsKey(stage).c_str(), -1);
}

void BKUserData::setScene3StarInof(int stage, int stars)
{
    BKSetIntegerForKey(starsKey(stage).c_str(), stars);
    engine::Settings::flush();
}

int BKUserData::getScene3StarCount()
{
    int count = 0;
    for (int stage = 0; stage < SceneId::kLastStage; ++stage)
        count += getScene3StarInfoBySceneID(stage) == kMostStars ? 1 : 0;
    return count;
}

void BKUserData::user_has_geted_ranking_box(int box)
{
    storeRankingBox(box, true);
}

void BKUserData::set_got_ranking_box(int box)
{
    storeRankingBox(box, false);
}

bool BKUserData::check_user_if_he_has_ranking_box_waitting_to_get(int box)
{
    const RankingBoxKeys* keys = rankingBoxKeys(box);
    // Goes by the collected flag alone, so a box with no record yet counts as waiting.
    return keys && BKGetIntegerForKey(keys->collected, 0) == 0;
}

bool BKUserData::check_user_if_he_has_achieve_box_waitting_to_get(E_ACHIEVEMENT id)
{
    // Equality, unlike in computeCompletion: once the state moves beyond reached, no box is
    // waiting.
    return getAchievementState(id) == kAchievementReached;
}

// More than a getter: it may also trigger the achievement for 100 percent, report progress and
// store a new best.
int BKUserData::get_wangchengdu()
{
    constexpr int kComplete = 100;
    const int percent = computeCompletion();
    if (percent == kComplete)
        UIAchievementMgr::check_achievement(E_ACHIEVEMENT_COMPLETION_100);
    // Reports only a new best: with 40 stored, 43 sends "43/100" and is saved, and a later 43 or
    // 41 sends nothing.
    if (engine::Settings::getInteger(kBestCompletionKey, 0) < percent) {
        ZanvoSdkOsSetEvent("WANG_CHENG_DU", fmt::format("{}/{}", percent, kComplete).c_str());
        setKI(kBestCompletionKey, percent);
    }
    return percent;
}

// Writes the plain number. Such a key must not be read with BKGetIntegerForKey, which would
// subtract an offset and divide by 3.
void BKUserData::setKI(const char* key, int value)
{
    engine::Settings::setInteger(key, value);
}

void BKUserData::setKS(const char* key, const std::string& text)
{
    engine::Settings::setString(key, text);
}

std::string BKUserData::getKS(const char* key, const std::string& defaultText)
{
    return engine::Settings::getString(key, defaultText);
}
