/*
 * Runs the boss manager without the stage around it and checks the bosses' scripts frame by frame.
 * enter() builds a stage's boss and installs an observer that advances bullets and manager by a
 * fixed time each frame; tests then wait for a BossState, or halt the script and give a form its
 * orders directly. Frame counts stand for durations at 60 frames a second. Other tests write
 * altered rule files first, which must happen before enter() because that is when they are read.
 */
#include "game/boss/BossMgr.h"
#include "game/boss/BossStage.h"
#include "game/boss/CRAB.h"
#include "game/boss/HAWK.h"
#include "game/boss/UBOAT.h"
#include "game/data/SceneId.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/enemy/WeaponNode.h"
#include "game/stage/LifeBarMgr.h"
#include "game/util/AnimationSprite.h"
#include "support/FightTest.h"

using engine::Vec2;
using testing::IsEmpty;

namespace {

constexpr int kCrabStage = 0;
constexpr int kUboatStage = 1;
constexpr int kHawkStage = 5;

// Counted by the manager's callbacks and set back to 0 by enter(), so the counts cover the latest
// boss only.
int births = 0;
int deaths = 0;

/// The boss manager on its own, with the package's bosses.
class BossScriptTest : public FightTest {
protected:
    // Weapon rules are loaded here so that they are in place before a test builds a boss with
    // guns.
    BossScriptTest() { RuleWeapon::shareRuleWeapon()->LoadRule(RuleWeapon::kPath); }

    static BossMgr& manager() { return *BossMgr::shareBossMgr(); }

    // Call this only while there is a current form. Asking for a kind the form does not have
    // throws std::bad_cast, which fails the test.
    template <typename Kind = BossForm>
    static Kind& form()
    {
        return dynamic_cast<Kind&>(*manager().getCurrentForm());
    }

    static std::size_t lifeBars() { return LifeBarMgr::shareLifeBarMgr()->getChildren().size(); }

    /// Loads the stage's boss and lets it enter.
    void enter(int stage)
    {
        // A new manager for each call lets one test enter several stages without carrying over
        // forms or callbacks.
        BossMgr::destroyInstance();
        births = deaths = 0;
        add(manager().LoadBoss(stage));
        manager().SetBornCallback([] { ++births; });
        manager().SetDieCallback([] { ++deaths; });
        manager().EnableBossBorn();
        // Takes the place of the stage's own update. Bullets are updated before the manager in
        // every frame, so a bullet added before step() is dealt with in that step.
        setFrameObserver([] {
            BarrageMgr::shareBarrageMgr()->updateData(kFrameTime);
            manager().update(kFrameTime);
        });
    }

    bool reach(BossState state, double seconds = 20)
    {
        return waitUntil([state] { return manager().getState() == state; }, seconds);
    }

    // Starts from the packaged bytes, not from a file written earlier, so edits do not pile up
    // when a test calls this repeatedly. Call it before enter().
    template <typename Edit>
    void editForm(int stage, Edit edit)
    {
        const std::string path = bossRulePath(findBossStage(stage)->firstRule, false);
        BossRuleFile file = BossRuleFile::decode(packagedBytes(path)).value();
        edit(file);
        writeRules(path, file.encode());
    }

    static BulletBase* bulletOnOutline(int power)
    {
        // The outline is relative to the body, so the middle of its first edge is moved by the
        // body's position to get a point in the world.
        return playerBullet(
            form().getBodyPosition() + GeometryUtil::midpoint(form().getOutline()[0], form().getOutline()[1]), power);
    }

    static bool isFiring() { return std::ranges::any_of(form().getWeapons(), &WeaponNode::isFiring); }
};

} // namespace

TEST_F(BossScriptTest, EveryFormOfBothModesIsBuiltWithoutAFaultAndWaitsUnseen)
{
    for (int scene = 0; scene < SceneId::kEndless; ++scene) {
        BossMgr::destroyInstance();
        // Both loaders are called without EnableBossBorn(), so the forms are built but none
        // enters.
        SceneId::isBossMode(scene) ? manager().LoadBossBossMode(scene) : manager().LoadBoss(scene);
        manager().update(kFrameTime);

        const BossStage* stage = findBossStage(SceneId::stageOf(scene));
        // A scene without a boss stage is valid: it must give no forms and no life bars.
        EXPECT_EQ(std::ssize(manager().getChildren()), stage ? stage->forms : 0) << "scene " << scene;
        EXPECT_EQ(lifeBars(), manager().getChildren().size());
        // The first handle stays null until the boss enters, while the second already gives the
        // waiting form.
        EXPECT_EQ(manager().GetCurrentBossHandle(), nullptr);
        EXPECT_TRUE(!stage || !manager().GetCurrentBossHandleEx()->isVisible());
    }
}

TEST_F(BossScriptTest, EveryBulletOnTheOutlineIsSpentAndAHitStartsAtMostOnePhase)
{
    enter(kCrabStage);
    ASSERT_TRUE(reach(BossState::Walking));
    const int life = form().getLife();
    // The three bullets arrive in the same frame and must all count: 10 + 20 + 30 takes 60 from
    // the life.
    for (const int power : {10, 20, 30})
        BarrageMgr::shareBarrageMgr()->addBulletToScene(BulletGroup::Player, bulletOnOutline(power));
    step();
    EXPECT_EQ(form().getLife(), life - 60);
    EXPECT_THAT(BarrageMgr::shareBarrageMgr()->getPlayerBarrage(), IsEmpty());
    EXPECT_EQ(GrivoGameMgr::shareGrivoGameMgr()->GetEenemyHited(), 3);

    // Leaves 2 points of life, far below several phase limits, yet only phase 1 starts. The next
    // hit, of a single point, starts phase 2.
    form().KillBlood(form().getLife() - 2);
    EXPECT_EQ(form().getPhase(), 1);
    form().KillBlood(1);
    EXPECT_EQ(form().getPhase(), 2);
    // More damage than life left stops at 0 and does not go negative.
    form().KillBlood(1000);
    EXPECT_EQ(form().getLife(), 0);
}

TEST_F(BossScriptTest, AHitOnAGunCostsTheCrabLifeButNotTheUboat)
{
    for (const auto& [stage, state, cost] :
         {std::tuple{kCrabStage, BossState::Walking, 100}, {kUboatStage, BossState::Fighting, 0}}) {
        enter(stage);
        ASSERT_TRUE(reach(state));
        // The gun with the most life gives the 100 points the most room to show in full.
        const WeaponNode* gun = *std::ranges::max_element(form().getWeapons(), {}, &WeaponNode::getLife);
        const int gunLife = gun->getLife();
        Vec2 hit;
        EXPECT_TRUE(form().CollisionDetect(playerBullet(gun->getPosition() + Vec2(0, -30), 100), hit));
        EXPECT_EQ(gun->getLife(), gunLife - 100);
        // The boss has not been hit before, so any loss comes from the gun: 100 for the crab,
        // nothing for the U-boat.
        EXPECT_EQ(form().getLife(), form().getFullLife() - cost);
    }
}

TEST_F(BossScriptTest, EveryCrabHoldsItsGroundWithItsLegsOn)
{
    for (const int stage : {0, 3, 7, 17}) {
        enter(stage);
        ASSERT_TRUE(reach(BossState::Walking));
        // The leg is measured from the body, because both move as the crab walks. The offset may
        // change by 5 px at most, or the leg would come off the body.
        const Vec2 leg = form().getPart(0)->getPosition() - form().getBodyPosition();
        for (int second = 0; second < 60; ++second) {
            wait(1);
            ASSERT_NEAR(form().getBodyPosition().y, 675, 30) << "stage " << stage;
            ASSERT_THAT(form().getPart(0)->getPosition() - form().getBodyPosition(), IsNear(leg.x, leg.y, 5));
        }
        EXPECT_THAT(form<CRAB>().getFootprints()->getChildren(), testing::SizeIs(testing::Gt(100)));
    }
}

TEST_F(BossScriptTest, ACrabThatDriftsToItsDeathLosesItsBarAndPaysItsReward)
{
    // With no steps in its first walking script the crab drifts down to y 500 and explodes there,
    // though nothing hits it.
    editForm(kCrabStage, [](BossRuleFile& file) { file.table<RapidMotionRule>().front().step_count = 0; });
    enter(kCrabStage);
    ASSERT_TRUE(reach(BossState::Exploding));
    EXPECT_NEAR(form().getBodyPosition().y, 500, 2);
    EXPECT_EQ(lifeBars(), 0U);

    const int start = frame();
    ASSERT_TRUE(reach(BossState::Gone));
    // The explosion lasts 320 frames, a little over 5 seconds, with 8 frames of tolerance.
    EXPECT_NEAR(frame() - start, 40 * 8, 8);
    EXPECT_THAT(ItemSystem::shareItemSystem()->getItems(), testing::Not(IsEmpty()));
    EXPECT_EQ(deaths, 1);
}

TEST_F(BossScriptTest, TheSecondCrabRidesTheFirstAndTakesOverWhereItDied)
{
    enter(7);
    ASSERT_TRUE(reach(BossState::Walking));
    // Keeps the first form readable after its death. The reference count of 1 below then proves
    // that the manager and the tree have let it go.
    const engine::RefPtr first(&form());
    const BossForm* second = manager().getChildByTag<BossForm>(1);
    EXPECT_TRUE(second->getBody()->isVisibleInTree());
    // While it rides, only the second crab's body shows; its eight parts stay hidden.
    for (std::size_t part = 0; part < 8; ++part)
        EXPECT_FALSE(second->getPart(part)->isVisible());

    first->Kill();
    ASSERT_TRUE(reach(BossState::NotEntered));
    EXPECT_EQ(&form(), second);
    EXPECT_EQ(second->getBodyPosition(), first->getBodyPosition());
    EXPECT_EQ(first->referenceCount(), 1);
    ASSERT_TRUE(waitUntil(isFiring, 20));
    EXPECT_GE(second->getBodyPosition().y, 900);
    EXPECT_EQ(births, 2);
}

TEST_F(BossScriptTest, AWalkThatEndsAfterTheDeathDoesNotReviveTheBoss)
{
    for (const int stage : {8, kHawkStage}) {
        enter(stage);
        for (int index = 0; index < 2; ++index) {
            ASSERT_TRUE(reach(BossState::Fighting));
            // Gives the boss time to be under way, since the death has to fall in the middle of a
            // walk.
            wait(0.2);
            auto& boss = form<GlidingBoss>();
            ASSERT_TRUE(boss.IsWalking());
            boss.Kill();
            ASSERT_TRUE(reach(BossState::Exploding, 0.1));
            const int start = frame();
            // Waits for any state but Exploding and checks afterwards which one came. If the end
            // of the walk set the boss fighting again, the wait would stop there and the next
            // check would fail.
            ASSERT_TRUE(waitUntil([] { return manager().getState() != BossState::Exploding; }, 10));
            EXPECT_FALSE(boss.IsWalking());
            EXPECT_EQ(manager().getState(), BossState::Gone);
            // The walk must not shorten the explosion either: it lasts 400 frames, give or take 8.
            EXPECT_NEAR(frame() - start, 50 * 8, 8);
        }
        wait(1);
        EXPECT_TRUE(manager().isBattleFinished());
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(lifeBars(), 0U);
    }
}

TEST_F(BossScriptTest, TheUboatIsBulletProofUnderWaterAndAlwaysComesUpAgain)
{
    enter(kUboatStage);
    Vec2 hit;
    step(250);
    // A bullet of power 0 tests for a hit without costing life, so the fight's course does not
    // change.
    EXPECT_FALSE(form().CollisionDetect(bulletOnOutline(0), hit));
    const float x = form().getBodyPosition().x;
    // The outline can still be crossed by a line under water; it is only bullets that pass
    // through.
    EXPECT_TRUE(form().calculateCross(Segment{Vec2(x, 0), Vec2(x, 1000)}.data(), hit));

    // At this speed a walk ends, and the next begins, in every frame: also in the one that starts the dive.
    form<UBOAT>().SetWalkSpeed(1'000'000);
    for (int dive = 0; dive < 2; ++dive) {
        ASSERT_TRUE(reach(BossState::Fighting));
        EXPECT_TRUE(form().CollisionDetect(bulletOnOutline(0), hit));
        EXPECT_NEAR(form().getBody()->getScale(), 1, 0.002);
        const int start = frame();
        ASSERT_TRUE(reach(BossState::Surfacing, 45));
        // 1800 + 255 + 300 makes 2355 frames, about 39 seconds, which fits in the wait of 45.
        EXPECT_NEAR(frame() - start, 30 * 60 + 255 + 5 * 60, 6);
        EXPECT_TRUE(form<UBOAT>().isSubmerged());
        EXPECT_NEAR(form().getBody()->getScale(), 0.745, 0.002);
    }
}

TEST_F(BossScriptTest, SurfacingStopsADiveThatIsStillUnderWay)
{
    enter(kUboatStage);
    ASSERT_TRUE(reach(BossState::Fighting));
    // Halts the boss's own script, so that only the orders given below move it. A walk already
    // begun still runs on and is waited for.
    manager().Skipupdate();
    auto& uboat = form<UBOAT>();
    ASSERT_TRUE(waitUntil([&] { return !uboat.IsWalking(); }, 10));

    // The callback holds a second reference to the token. When the count is back to 1, the dive's
    // callback has been destroyed, not merely left uncalled.
    const auto diveToken = std::make_shared<int>();
    EXPECT_TRUE(uboat.Hide([diveToken] { FAIL() << "the dive was given up"; }));
    step(100);
    int surfacings = 0;
    EXPECT_TRUE(uboat.Unhide(320, 700, [&] { ++surfacings; }));
    EXPECT_EQ(diveToken.use_count(), 1);
    step(300);
    // The surfacing reports its end exactly once, and the body is opaque again although the dive
    // had begun to fade it.
    EXPECT_EQ(surfacings, 1);
    EXPECT_GE(uboat.getBody()->getOpacity(), 254);
}

TEST_F(BossScriptTest, AUboatWithoutAWingAnswersAtOnceAndWalksByWholeFrames)
{
    enter(8);
    manager().Skipupdate();
    // This is the second form, which is not the current one, so it is fetched by its tag.
    UBOAT& ray = *manager().getChildByTag<UBOAT>(1);
    int calls = 0;
    // False means that there is nothing to wait for, yet the callback has run before the return. A
    // script that waits for the callback therefore goes on.
    EXPECT_FALSE(ray.Hide([&] { ++calls; }));
    EXPECT_FALSE(ray.Unhide(0, 0, [&] { ++calls; }));
    EXPECT_EQ(calls, 2);

    ray.SetWalkSpeed(100);
    // At 100 px a second the first way, 300 px long, takes 3 seconds or 180 frames, and 50 px take
    // 30. A walk of no length still takes one frame and still reports its end.
    const std::pair<Vec2, int> walks[] = {{{180, -240}, 180}, {{0, 50}, 30}, {{0, 0}, 1}};
    for (const auto& [way, frames] : walks) {
        const Vec2 target = ray.getBodyPosition() + way;
        const int start = frame();
        int arrival = 0;
        ray.WalkTo(target.x, target.y, [&] { arrival = frame(); });
        ASSERT_TRUE(waitUntil([&] { return !ray.IsWalking(); }, 5));
        EXPECT_EQ(frame() - start, frames);
        EXPECT_NE(arrival, 0);
        EXPECT_THAT(ray.getBodyPosition(), IsNear(target.x, target.y, 0.1));
    }
}

TEST_F(BossScriptTest, AWalkReportsItsEndBeforeTheBodyTakesItsLastStep)
{
    for (const int stage : {kUboatStage, kHawkStage}) {
        enter(stage);
        manager().Skipupdate();
        auto& boss = form<GlidingBoss>();
        // 1 px a frame.
        boss.SetWalkSpeed(60);
        const Vec2 start = boss.getBodyPosition();
        const int startFrame = frame();
        Vec2 seenAtEnd;
        int turnFrame = 0;
        int arrival = 0;
        boss.WalkTo(start.x, start.y + 30, [&] {
            seenAtEnd = boss.getBodyPosition();
            turnFrame = frame();
            // The walk must count as over before its callback runs, so that the callback may start
            // another.
            EXPECT_FALSE(boss.IsWalking());
            // The next walk starts where the body stands, one step short of the first walk's end.
            boss.WalkTo(start.x, start.y, [&] { arrival = frame(); });
        });
        ASSERT_TRUE(waitUntil([&] { return arrival != 0; }, 5)) << "stage " << stage;
        // The counter moves on after each frame, so the 30th frame counts 29.
        EXPECT_EQ(turnFrame - startFrame, 29) << "stage " << stage;
        EXPECT_THAT(seenAtEnd, IsNear(start.x, start.y + 29, 0.01)) << "stage " << stage;
        // The way back is 29 px, not 30, and so takes 29 frames.
        EXPECT_EQ(arrival - turnFrame, 29) << "stage " << stage;
        EXPECT_THAT(boss.getBodyPosition(), IsNear(start.x, start.y, 0.01)) << "stage " << stage;
        EXPECT_FALSE(boss.IsWalking());
    }
}

TEST_F(BossScriptTest, TheHawkIsSilentAtFirstThenOpensItsHeadAndBreaksUpInTwoStages)
{
    enter(kHawkStage);
    wait(10);
    EXPECT_FALSE(isFiring());
    ASSERT_TRUE(waitUntil(isFiring, 10));
    wait(1);
    EXPECT_EQ(form().getBody()->shownFrame(), 13);

    auto& hawk = form<HAWK>();
    const auto lowerTo = [&](double share) {
        // Takes off whatever leaves the given share of the full life: with 1000 points, a share of
        // 0.601 leaves 601.
        hawk.KillBlood(hawk.getLife() - static_cast<int>(hawk.getFullLife() * share));
        step(2);
    };
    lowerTo(0.601);
    EXPECT_FALSE(hawk.isJetBroken());
    // The jet breaks between 60.1 and 59.9 percent of the life.
    lowerTo(0.599);
    EXPECT_TRUE(hawk.isJetBroken());
    lowerTo(0.101);
    EXPECT_FALSE(hawk.IsDead());
    // The hawk does not wait for 0: it explodes once its life is below about a tenth.
    lowerTo(0.099);
    EXPECT_EQ(manager().getState(), BossState::Exploding);
    EXPECT_FALSE(isFiring());
    wait(3.1);
    EXPECT_NEAR(hawk.getPart(0)->getPosition().y, 2000, 1);
}

TEST_F(BossScriptTest, AFormWithAFaultyCountOrIndexIsLoggedAndNotBuilt)
{
    const auto unbuilt = [](std::string_view rules, std::string_view fault) {
        return "BossMgr::LoadBoss cannot build the boss of " + std::string(rules) + ": " + std::string(fault);
    };
    const std::string crab = "rule/boss/0/rule.boss";
    const std::string hawk = "rule/boss/5/rule.boss";
    using Edit = void (*)(BossRuleFile&);
    // Each row names a stage, the change made to its rule file and the complete list of errors
    // expected. A file emptied altogether is reported for its phases, as that is the check it
    // fails first.
    const struct {
        int stage;
        Edit edit;
        std::vector<std::string> errors;
    } faults[] = {
        {kCrabStage, [](BossRuleFile& file) { file = {}; }, {unbuilt(crab, "the number of phases is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BossRule>().resize(13); },
         {unbuilt(crab, "the number of phases is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BarrageRule>().resize(65); },
         {unbuilt(crab, "the number of barrages is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BossRule>()[0].weapon_count = 33; },
         {unbuilt(crab, "the number of guns is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BossRule>()[0].weapon[1].id = 3; },
         {unbuilt(crab, "a gun is unknown")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BossRule>()[2].barrage[1] = 63; },
         {unbuilt(crab, "a barrage is unknown")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<BossRule>()[0].sprite_id = 99; },
         {"Missing resource: role/boss/0/99.jpeg", "Missing resource: role/boss/0/99.plist"}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidBodyRule>().clear(); },
         {unbuilt(crab, "it has no body")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidBodyRule>()[0].part_count = 5; },
         {unbuilt(crab, "the number of parts is wrong")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidPartRule>()[3].z_slot = 12; },
         {unbuilt(crab, "a part's slot is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidMotionRule>().clear(); },
         {unbuilt(crab, "it has no walking script")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidMotionRule>()[0].fps = 0; },
         {unbuilt(crab, "the step rate is not above 0")}},
        {kCrabStage,
         [](BossRuleFile& file) { file.table<RapidMotionRule>()[0].step_count = 257; },
         {unbuilt(crab, "the number of steps is out of range")}},
        {kCrabStage,
         [](BossRuleFile& file) {
             file.table<RapidMotionRule>()[0].steps[0] = {0, 0, 0, 62};
         },
         {unbuilt(crab, "a step names an unknown part or frame")}},
        {kCrabStage,
         [](BossRuleFile& file) {
             file.table<RapidMotionRule>()[0].steps[0] = {0, 1, 4, 0};
         },
         {unbuilt(crab, "a step names an unknown part or frame")}},
        {kHawkStage,
         [](BossRuleFile& file) {
             // Part and count are lowered together, so the count is still right and the hawk's own
             // check is the one that answers.
             file.table<RapidPartRule>().pop_back();
             --file.table<RapidBodyRule>()[0].part_count;
         },
         {unbuilt(hawk, "a hawk has all its parts or none")}},
    };
    for (std::size_t i = 0; i < std::size(faults); ++i) {
        editForm(faults[i].stage, faults[i].edit);
        enter(faults[i].stage);
        // The manager must also keep running with no form, and the updates must not log the error
        // again.
        step(3);
        EXPECT_EQ(manager().GetCurrentBossHandleEx(), nullptr) << "fault " << i;
        // Compares the whole list, so an extra, repeated or reordered message fails too.
        EXPECT_THAT(takeErrors(), testing::ElementsAreArray(faults[i].errors)) << "fault " << i;
        EXPECT_EQ(lifeBars(), 0U);
    }
}

TEST_F(BossScriptTest, ADamagedRuleFileNeverCrashesTheFight)
{
    int fought = 0;
    for (unsigned seed = 0; seed < 150; ++seed) {
        // The seed walks through the stages in turn, starting over after the last, and is also
        // passed on to the damage.
        const BossStage& stage = kBossStages[seed % std::size(kBossStages)];
        const std::string path = bossRulePath(stage.firstRule, false);
        writeRules(path, damaged(packagedBytes(path), 40, seed));
        enter(stage.stage);
        // Errors are expected from a damaged file, so they are taken away before the fight and
        // again after it.
        takeErrors();
        // A file that was rejected leaves no form, which is a valid outcome.
        if (!manager().getCurrentForm())
            continue;
        ++fought;
        for (int second = 0; second < 16; ++second) {
            wait(1);
            // With a life of 1000 a hit takes 83, so the 13th uses it up. Sixteen rounds thus lead
            // through the phases and past the death.
            form().KillBlood(form().getFullLife() / 12);
        }
        takeErrors();
    }
    // Without this the test would also pass if nearly every damaged file were rejected and no
    // fight took place.
    EXPECT_GT(fought, 10);
}
