/*
 * Plays real stages and works the display's buttons and the pause menu, then compares the item
 * counts, gauge, bars, wing planes and music with what the player should see. The tests drive the
 * game through taps, key presses and waits, and StageFixture supplies the button positions and the
 * way into play. Stocks and settings are read before an action and compared after it, so the order
 * of steps within a test matters.
 */
#include "engine/audio/Audio.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/KestrixGamer.h"
#include "game/data/ItemId.h"
#include "game/data/ItemNames.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/hud/StageFixture.h"
#include "game/player/PlaneParts.h"
#include "game/player/wing/WingPlane.h"
#include "game/widget/Purse.h"

using namespace engine;
namespace Sight = playtest::Sight;

namespace {

using GamePanelTest = StageFixture;

/// The sprites that show the blood bar's picture, whole or cropped from the right. A cropped sprite no longer names
/// its frame, so they are known by the part of the sheet that they show.
Sight::Nodes bloodBars()
{
    // Cropping from the right changes only the width, so texture, origin and height still identify
    // the picture. If the frame is not loaded, nothing matches and the list is empty.
    const SpriteFrame* frame = FrameCache::get("bar/sp_blood_1.png");
    return Sight::nodes([frame](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return frame && sprite && sprite->getTexture() == frame->getTexture()
               && sprite->getTextureRect().origin() == frame->getRect().origin()
               && sprite->getTextureRect().height == frame->getRect().height;
    });
}

TEST_F(GamePanelTest, AFrozenPlaneSpendsNothing)
{
    play(1);
    const auto pressAll = [this] {
        for (const Vec2 button : {kShieldButton, kChargeButton, kBombButton})
            tap(button);
    };
    const int shields = QvtGetTotallItemsHave(ItemId::kShield);
    const int bombs = QvtGetTotallItemsHave(ItemId::kBomb);
    // The gauge is filled past its end and stops at its maximum, as the check after the frozen
    // taps shows. A power shot is therefore ready, and only the freeze holds it back.
    panel().setXuliCurrent(9999);

    plane()->freeze();
    pressAll();
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kShield), shields);
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kBomb), bombs);
    EXPECT_EQ(panel().getXuliCurrent(), panel().getXuliMax());

    plane()->unfreeze();
    step();
    pressAll();
    // A second tap while the first bomb is still under way must not spend another: the stock below
    // is down by one, not two.
    tap(kBombButton);
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kShield), shields - 1);
    EXPECT_EQ(panel().getShieldCount(), shields - 1);
    EXPECT_EQ(QvtGetTotallItemsHave(ItemId::kBomb), bombs - 1);
    EXPECT_EQ(panel().getBombCount(), bombs - 1);
    // The gauge was full and is now nearly empty, so the power shot went off. Less than 1 is
    // allowed, since the gauge may already be refilling.
    EXPECT_LT(panel().getXuliCurrent(), 1);
    EXPECT_FALSE(plane()->isPowerFinish());
}

TEST_F(GamePanelTest, TheGaugeGainsOneASecondAndCarriesOverToTheNextStage)
{
    play(1);
    panel().setXuliCurrent(40.2F);
    wait(2);
    // The gauge is not yet full, so this tap must leave it alone: 40.2 and two seconds make 42.2.
    tap(kChargeButton);
    EXPECT_NEAR(panel().getXuliCurrent(), 42.2F, 0.1F);

    enterStage(2);
    // Only whole points carry over. 42.2 would miss the tolerance of 0.1 around 42.
    EXPECT_NEAR(panel().getXuliCurrent(), 42, 0.1F);
}

TEST_F(GamePanelTest, TheBarsFollowBloodAndLives)
{
    play(1);
    // The bar is found once, at full width, and the same node is measured again after the damage.
    // A quarter of the life is taken, so three quarters of the width must remain.
    const Sight::Nodes bars = bloodBars();
    ASSERT_EQ(bars.size(), 1U);
    const Node* bar = bars.front();
    EXPECT_EQ(bar->getPosition(), Vec2(160, 926));
    const float fullWidth = bar->getContentSize().width;
    plane()->clearInvincibleStatus();
    plane()->reduceBlood(plane()->getLife() / 4);
    step();
    EXPECT_NEAR(bar->getContentSize().width, fullWidth * 0.75F, 1);

    // The count goes through 3 to 4, and just one bar/3.png may be on show afterwards, neither
    // none nor two.
    manager().setPlaneLifeCount(3);
    manager().setPlaneLifeCount(4);
    EXPECT_EQ(Sight::pictures("bar/3.png").size(), 1);
}

// The power of ten itself still has the narrower box: 10,000 gives 126 and 10,001 gives 141. Each
// step adds 15.
TEST(CoinBox, WidensAboveEachPowerOfTen)
{
    const std::pair<int, float> widths[] = {{10'000, 126},  {10'001, 141},    {100'000, 141},
                                            {100'001, 156}, {1'000'000, 156}, {1'000'001, 171}};
    for (const auto& [total, width] : widths)
        EXPECT_EQ(coinBoxWidth(total), width) << total;
}

using PauseMenuTest = StageFixture;

TEST_F(PauseMenuTest, ResumingKeepsTheWingPlanesAndGivesNewOnesTheirGrade)
{
    waitForFrontEnd();
    BKUserData* user = BKUserData::shareBKUserData();
    // Two upgrades take this wing plane from grade 1 to grade 3, which the last line of the test
    // expects. The other kind is not upgraded and stays at 1.
    user->upgradeWingPlane(ItemName::kZhenlie);
    user->upgradeWingPlane(ItemName::kZhenlie);
    BKUserData::setCurrentUseWingPlane(ItemName::kZhenlie);
    play(1);
    // The reference keeps the first wing plane alive, so that a new one cannot take its address
    // and pass for it in the comparison below.
    const RefPtr<WingPlane> first = plane()->getWingPlanes().at(0);
    // The choice is changed while the game is paused, as the shop in the menu would do it, and
    // takes effect on resuming.
    const auto resumeWith = [this](const char* wingPlane) {
        back();
        BKUserData::setCurrentUseWingPlane(wingPlane);
        tap(kResumeButton);
        return plane()->getWingPlanes().at(0);
    };

    EXPECT_EQ(resumeWith(ItemName::kZhenlie).get(), first.get());
    const RefPtr<WingPlane> other = resumeWith(ItemName::kZhineng);
    EXPECT_EQ(other->getPlaneType(), ItemId::kZhineng);
    EXPECT_EQ(other->getWeapon(kMainGunKey)->getGrade(), 1);
    EXPECT_EQ(resumeWith(ItemName::kZhenlie)->getWeapon(kMainGunKey)->getGrade(), 3);
}

TEST_F(PauseMenuTest, ResumingBringsTheMusicBackOnlyWithSoundOn)
{
    play(1);
    require(Audio::isMusicPlaying, "play music");
    back();
    // The first back key opens the pause menu and silences the music; the second closes the menu
    // and brings it back.
    EXPECT_FALSE(Audio::isMusicPlaying());
    back();
    EXPECT_TRUE(Audio::isMusicPlaying());

    back();
    tapPicture("setting/btn_setting");
    // Tapping the picture for sound that is on turns it off, so resuming must leave the music
    // silent.
    tapPicture("setting/volume_on");
    tapPicture("setting/btn_close");
    tap(kResumeButton);
    ASSERT_FALSE(shows("UiSettingAndShopping"));
    EXPECT_FALSE(KestrixGamer::shareKestrixGamer()->IsSoundOn());
    EXPECT_FALSE(Audio::isMusicPlaying());
}

TEST_F(PauseMenuTest, TwoKeyPressesInOneFrameCountOnce)
{
    play(1);
    // The key is dispatched once directly and once more through back(), before a frame has passed.
    // The first pair should pause the game and the second resume it, which leaves the stage
    // running with its panel on show.
    InputDispatcher::dispatchBackKey();
    back();
    InputDispatcher::dispatchBackKey();
    back();
    EXPECT_FALSE(Director::shared().hasEnded());
    EXPECT_TRUE(shows("NormalGamePanel"));
}

} // namespace
