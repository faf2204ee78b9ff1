/*
 * Runs achievement checks against prepared progress and verifies the stored state, the
 * announcements and what the player sees. A check updates the state, which the tests read back as
 * a percentage up to 100, with 101 once the reward is taken. Reaching 100 also sends a
 * notification, which the fixture records in order. The later tests follow the same path to the
 * screen, through the pop-ups and the panels of the achievements screen.
 */
#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "game/data/ItemId.h"
#include "game/data/Notifications.h"
#include "game/data/SceneId.h"
#include "game/data/SettingKeys.h"
#include "game/data/save/GameData.h"
#include "game/data/save/ObscuredSettings.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/screen/ScreenTest.h"
#include "game/screen/achievement/AchieveDialog.h"
#include "game/screen/achievement/AchieveItem.h"
#include "game/screen/achievement/AchievementState.h"
#include "game/screen/achievement/UIAchievementMgr.h"
#include "game/screen/ranking/GameRanking.h"

namespace {

namespace Sight = playtest::Sight;
using testing::ElementsAre;

class Achievements : public ScreenTest {
protected:
    // The base constructor has already reached the home screen, so nothing announced on the way
    // there is recorded.
    Achievements()
    {
        engine::Notifications::observe(&m_observer, Notification::kShowAchievementDialog,
                                       [this](int id) { announced.push_back(id); });
    }

    // Runs the check exactly once per call. That matters for achievements whose check does the
    // counting, where a second call would add another step.
    static int stateAfterCheck(E_ACHIEVEMENT id)
    {
        UIAchievementMgr::check_achievement(id);
        return getAchievementState(id);
    }

    std::vector<int> announced;

private:
    engine::Object m_observer;
};

TEST_F(Achievements, ASuccessIsAnnouncedOnceAndKeptUnderItsStoredKeys)
{
    EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_10000_KM), 100);
    // The key names do not resemble the achievement, but progress is saved under them; renaming
    // one would lose what is already stored.
    EXPECT_EQ(BKGetIntegerForKey("act"), 100);
    EXPECT_EQ(BKGetIntegerForKey("UIAchievement::check_kill_2000_enemy"), 1);
    setAchievementState(E_ACHIEVEMENT_10000_KM, kAchievementRewardTaken);
    // A repeated check must neither reset a taken reward to 100 nor announce it again.
    EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_10000_KM), 101);

    EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_RESERVED), 0);
    // Ids outside the range have to be ignored without an announcement.
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT{25});
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT{-1});
    EXPECT_THAT(announced, ElementsAre(19));
}

TEST_F(Achievements, CountingChecksStoreTheirProgress)
{
    // Percentages are cut, not rounded: one of three gives 33, two give 66. The fourth check stays
    // at 100.
    for (const int state : {33, 66, 100, 100})
        EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_THREE_REVIVES), state);

    // 1999 of 2000 is 99.95 percent and must show as 99, so that 100 is kept for real success.
    for (const auto& [coins, state] : {std::pair{0, 0}, {1999, 99}, {2000, 100}}) {
        BKSetIntegerForKey(GameRanking::kCoinsCollectedKey, coins);
        EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_2000_COINS), state);
    }

    // One plane is owned from the start, which is half of the two needed here.
    EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_SECOND_PLANE), 50);
    int plane = ItemId::kXfu5;
    for (const int state : {28, 42, 57, 71, 85}) {
        // Walks through five consecutive item ids. With the first plane that makes two to six of
        // seven: 2 / 7 gives 28 and 6 / 7 gives 85. The S07 below is the seventh and is stored
        // under a setting of its own.
        QvtSetHaveItem(plane++, 1);
        EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_ALL_PLANES), state);
        EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_SECOND_PLANE), 100);
    }
    BKSetIntegerForKey(SettingKey::kS07, SettingKey::kS07Owned);
    EXPECT_EQ(stateAfterCheck(E_ACHIEVEMENT_ALL_PLANES), 100);
    // Each appears once, in the order in which it reached 100, although several were checked again
    // afterwards.
    EXPECT_THAT(announced, ElementsAre(8, 10, 11, 12));
}

TEST_F(Achievements, ThresholdsAreMetAtTheirLastStep)
{
    struct Case {
        E_ACHIEVEMENT id;
        int steps;
        std::function<void(int)> advance;
    };
    // Nothing to prepare, because each check adds one to its own count.
    const auto countedByTheCheck = [](int) {};
    const auto clearStage = [](int step) { UIAchievementMgr::one_life_pass_scene_count = step + 1; };
    const std::vector<Case> cases{
        {E_ACHIEVEMENT_8_BOMBS, 8, countedByTheCheck},
        {E_ACHIEVEMENT_8_SHIELDS, 8, countedByTheCheck},
        {E_ACHIEVEMENT_ONE_LIFE_6_STAGES, 6, clearStage},
        {E_ACHIEVEMENT_ONE_LIFE_8_STAGES, 8, clearStage},
        {E_ACHIEVEMENT_12_THREE_STARS, 12, [](int stage) { BKUserData::setScene3StarInof(stage, 3); }},
        {E_ACHIEVEMENT_ALL_BOSSES, SceneId::kStageCount,
         [](int gate) {
             // One passed grade per gate is enough, whichever it is: gates 0, 1, 2, 3 use grades
             // 0, 1, 2, 0.
             GameData::shareGameData()->getDataBossMode()->getDataBossModePassInfo(gate)->isPassGrade(gate % 3) = 1;
         }},
    };
    for (const Case& each : cases) {
        for (int step = 0; step < each.steps; ++step) {
            each.advance(step);
            // These achievements show no partial progress; the state stays 0 up to the last step
            // and then jumps to 100.
            EXPECT_EQ(stateAfterCheck(each.id), step + 1 == each.steps ? 100 : 0) << each.id << " at " << step;
        }
    }
}

TEST_F(Achievements, ABurstGivesOnePopUpAndALaterOneRestsBelowIt)
{
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_MAX_XULI);
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_MAX_MAIN_GUN);
    wait(0.5);
    // Comes 0.5 after the burst, late enough to get a pop-up of its own. The two checks before it
    // share one, which makes two in all.
    UIAchievementMgr::check_achievement(E_ACHIEVEMENT_FIRST_BLOOD);
    wait(2);

    const std::vector<AchieveDialog*> popUps = Sight::all<AchieveDialog>();
    ASSERT_EQ(popUps.size(), 2U);
    EXPECT_NEAR(popUps[0]->getPositionY(), 0, 0.01);
    EXPECT_NEAR(popUps[1]->getPositionY(), -100, 0.01);
    EXPECT_EQ(Sight::pictures("T/16_title").size(), 1U);
    wait(3);
    EXPECT_THAT(Sight::all<AchieveDialog>(), testing::IsEmpty());
}

TEST_F(Achievements, EveryPanelHasADescriptionThatFits)
{
    constexpr float kPanelRoom = 470;
    open(ESceneControlID::Achievements);
    for (int id = 0; id < kAchievementCount; ++id) {
        tapOn(*Sight::tagged(100 + id).at(0));
        // Stops here if the panel did not open, since the topmost label would then belong to
        // something else.
        ASSERT_TRUE(Sight::top<AchieveItem>()) << id;
        const engine::Label& description = *Sight::top<engine::Label>();
        EXPECT_NE(description.getString(), "") << id;
        EXPECT_LT(description.getContentSize().width, kPanelRoom) << id;
        // Closes the panel so that the next one can be tapped.
        tap({10, 10});
    }
}

} // namespace
