/*
 * Opens the plane upgrade screen for a chosen plane and reads its cards, bars and the sandbox in
 * which an enemy fires at that plane. The plane has to be set in the user data before the screen
 * opens, which is why the tests go through openWith. Choosing a card decides whether the enemy
 * fires, and the helpers read the enemy from the topmost sandbox layer, so they need the screen to
 * be open. The last test checks the percentage helper without a screen.
 */
#include "engine/ui/LoadingBar.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/ItemNames.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/enemy/EnemyMgr.h"
#include "game/enemy/EnemyNode.h"
#include "game/screen/PlaneGauge.h"
#include "game/screen/ScreenTest.h"
#include "game/screen/upgrade/UIEmenyLayer.h"

namespace {

namespace Sight = playtest::Sight;

class Upgrade : public ScreenTest {
protected:
    void openWith(const char* plane)
    {
        BKUserData::setCurrentUsePlane(plane);
        open(ESceneControlID::PlaneUpgrade);
    }

    // Taps the grade label inside the card and not the card's own centre. The card must contain
    // that label, as the result of find is dereferenced unchecked.
    void choose(const char* card) { tapOn(*widget(card).find("Label_current_grade")); }
    static const EnemyNode& enemy() { return *Sight::top<UIEmenyLayer>()->getEnemy(); }
    static bool enemyFires() { return enemy().getWeaponList().at(0)->isFiring(); }
    // The cast is to a reference, so a widget that is no loading bar throws instead of giving a
    // misleading number.
    static int percent(const char* bar) { return dynamic_cast<engine::LoadingBar&>(widget(bar)).getPercent(); }
};

TEST_F(Upgrade, TheLastGradeOfTheLongestTableHasNoPrice)
{
    // The coins have to be there before the upgrades are bought, or the taps could not reach the
    // last grade of all three properties.
    QvtAddCoin(1'000'000);
    openWith(ItemName::kS07);
    for (const std::string property : {"attack", "defense", "xuli"}) {
        for (int grade = 2; grade < BKPlaneUpgradeInfo::kGradeCount; ++grade)
            tapOn(widget("btn_upgrade_" + property));
        const engine::Widget& card = widget("ImageView_" + property + "_item");
        EXPECT_EQ(Sight::textOf(*card.find("Label_current_grade")), "11/11");
        EXPECT_EQ(Sight::textOf(*card.find("Label_upgrade_need_money")), "--");
    }
    EXPECT_EQ(percent("bar_attack"), 100);
    EXPECT_EQ(percent("bar_defense"), 100);
    EXPECT_EQ(percent("bar_xuli"), 100);
}

TEST_F(Upgrade, TheEnemyFiresOnlyWhereThatShowsSomething)
{
    // The flag says whether the enemy fires while the xuli card is chosen. It never fires for the
    // attack card and fires for the defense card with all four planes.
    for (const auto& [plane, powerStopsBullets] : {std::pair{ItemName::kP40, true},
                                                   {ItemName::kHen, true},
                                                   {ItemName::kGo229, true},
                                                   {ItemName::kXfu5, false}}) {
        openWith(plane);
        choose("ImageView_attack_item");
        EXPECT_FALSE(enemyFires()) << plane;
        choose("ImageView_xuli_item");
        EXPECT_EQ(enemyFires(), powerStopsBullets) << plane;
        choose("ImageView_defense_item");
        EXPECT_TRUE(enemyFires()) << plane;
    }
}

TEST_F(Upgrade, HitsDrainTheBloodBarAndLeavingEmptiesTheSandbox)
{
    openWith(ItemName::kP40);
    // No blood has been set yet, and the enemy is firing already.
    wait(3);
    // The enemy has been firing for three seconds by now, and the bar must still start full once
    // the defense card is chosen.
    choose("ImageView_defense_item");
    EXPECT_EQ(percent("LoadingBar_current_blood"), 100);
    EXPECT_TRUE(waitUntil([] { return percent("LoadingBar_current_blood") == 0; }, 30));

    open(ESceneControlID::Empty);
    EXPECT_THAT(EnemyMgr::shareEnemyMgr()->getEnemyList(), testing::IsEmpty());
    EXPECT_THAT(BarrageMgr::shareBarrageMgr()->getEnemyBarrage(), testing::IsEmpty());
}

TEST_F(Upgrade, TheEnemyDriftsWithinItsSquare)
{
    openWith(ItemName::kP40);
    float furthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        const engine::Vec2 offset = enemy().getPosition() - engine::Vec2(320, 740);
        // Takes the larger of the two axis offsets, so the limit is a square around (320, 740) and
        // not a circle: an offset of (8, 8) counts as 8.
        furthest = std::max({furthest, std::abs(offset.x), std::abs(offset.y)});
    }
    // The tolerance works both ways: within 600 frames the enemy has to get at least 8.0 away from
    // the centre, and it may not pass 8.2.
    EXPECT_NEAR(furthest, 8.1, 0.1);
}

TEST(Gauge, APercentageIsTruncatedAndZeroWithoutAWhole)
{
    // Two thirds is 66.67 percent, which is cut to 66 and not rounded to 67. A whole of zero gives
    // 0 instead of a division by zero.
    EXPECT_EQ(percentOf(2, 3), 66);
    EXPECT_EQ(percentOf(50, 0), 0);
}

} // namespace
