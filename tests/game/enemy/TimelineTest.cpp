/*
 * Plays whole timelines through the enemy manager and checks when each group enters, what holds it
 * back and what is left behind afterwards. Most tests write groups with send(), load them with
 * start() and compare entry frames, which count from start(). Others play packaged rule files,
 * damaged on purpose or in the endless mode. Since at most one group enters per frame, a group's
 * place in the table matters as much as its time.
 */
#include "EnemyFixture.h"
#include "game/stage/LifeBarMgr.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TimelineTest : public EnemyFixture {
protected:
    // A fighter which, while it is alive, keeps later air groups from entering.
    static EnemyRule paceHolder()
    {
        EnemyRule rule = typeOf(kFighter);
        rule.paceHolder = 1;
        return rule;
    }

    static std::size_t lifeBars() { return LifeBarMgr::shareLifeBarMgr()->getChildren().size(); }
};

} // namespace

TEST_F(TimelineTest, GroupsEnterInTableOrderOneAFrame)
{
    for (const int appearTime : {0, 0, 1005, 500})
        send(typeOf(kFighter), appearTime);
    start(rules.encode());
    wait(2);

    // The first frame only starts the clock.
    EXPECT_THAT((std::array{entryFrame(1), entryFrame(2), entryFrame(3), entryFrame(4)}), ElementsAre(2, 3, 62, 63));
    EXPECT_FALSE(manager().getEnemyById(3)->isLastGroup());
    EXPECT_TRUE(manager().getEnemyById(4)->isLastGroup());
}

TEST_F(TimelineTest, ABatchIsInItsLayerOnlyWhileItHasEnemies)
{
    send(typeOf(kFighter), 0, 500);
    send(typeOf(kFighter), 0, 500);
    send(typeOf(kFighter), 1500);
    start(rules.encode());
    // The checks fall at 0.4, 1.3 and 1.7 s. The first two fighters share one batch and are gone
    // by the second check; the third, due at 1.5 s, brings a batch back.
    for (const std::size_t batches : {1U, 0U, 1U}) {
        wait(batches == 0 ? 0.9 : 0.4);
        EXPECT_EQ(manager().getAirLayer()->getChildren().size(), batches);
        EXPECT_EQ(manager().getShadowLayer()->getChildren().size(), batches);
    }
}

TEST_F(TimelineTest, APaceHolderParksAirWavesAndReleasesThemSpacedAsTheyCameDue)
{
    send(paceHolder(), 1000, 60000);
    send(typeOf(kFighter), 2000);
    send(typeOf(7, EnemyCategory::kGround), 3005);
    send(typeOf(kFighter), 4000);
    send(typeOf(kFighter), 12005);
    start(rules.encode());
    wait(10);
    EXPECT_EQ(entryFrame(2), -1);
    // Ground groups are not held back: 3005 ms give 181 frames, plus the one that starts the
    // clock.
    EXPECT_EQ(entryFrame(3), 182);
    EXPECT_EQ(entryFrame(4), -1);

    manager().killEnemyById(1);
    wait(5);
    // The holder dies at frame 600. The second group was due 1 s after the holder and so enters 60
    // frames later; the fourth keeps its 2 s distance from the second and enters at about 780.
    EXPECT_NEAR(entryFrame(2), 660, 3);
    EXPECT_NEAR(entryFrame(4), 780, 3);
    // It came due after the holder's death, so it enters at its own time, even before the parked
    // fourth group.
    EXPECT_EQ(entryFrame(5), 722);
}

TEST_F(TimelineTest, SwitchingGenerationOffFreezesThePlayback)
{
    send(paceHolder());
    send(typeOf(kFighter), 500);
    start(rules.encode());
    wait(1);
    manager().killEnemyById(1);
    manager().setGenerateEnemyFlag(false);
    // With the playback running, the parked fighter would enter 30 frames after the kill, well
    // within these two seconds.
    wait(2);
    EXPECT_THAT(manager().getEnemyList(), IsEmpty());

    manager().setGenerateEnemyFlag(true);
    wait(1);
    // 60 frames before the kill and 120 frozen ones, then the 30 that separated the two groups.
    EXPECT_NEAR(entryFrame(2), 210, 3);
}

TEST_F(TimelineTest, ClearingLeavesNoParkedEnemyForTheNextStage)
{
    send(paceHolder());
    send(typeOf(kBomber, EnemyCategory::kAir, 1), 100);
    start(rules.encode());
    wait(1);
    // The parked bomber already has its life bar, so clearing has to remove the bar along with the
    // unit.
    ASSERT_EQ(lifeBars(), 1U);

    manager().clearAllEnemy();
    wait(1);
    EXPECT_EQ(entryFrame(2), -1);
    EXPECT_THAT(manager().getAirLayer()->getChildren(), IsEmpty());
    EXPECT_EQ(lifeBars(), 0U);
}

TEST_F(TimelineTest, AFailedLoadLeavesTheTimelineEmpty)
{
    send(typeOf(kFighter), 500);
    start(rules.encode());
    step(2);
    RuleNpc::destroyInstance();
    EXPECT_FALSE(RuleNpc::shareRulesEngine()->LoadRule("rule/none"));
    takeErrors();
    // The group was due at 0.5 s, so a timeline kept from the first load would show itself here.
    wait(1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(TimelineTest, AFaultyGroupIsLoggedAndSkipped)
{
    const EnemyRule large = typeOf(kBomber, EnemyCategory::kAir, 1);
    send(large).enemyIndex = 99;
    send(large).trackIndex = 99;
    send(large).animationIndex = 99;
    // Each of the first seven groups has a single fault. The first five are of a size that gets a
    // life bar, so the last check also shows that a refused unit leaves none behind.
    send(large).heals = 2'000'000'000;
    send(large, 0, 0);
    send(typeOf(37));
    send(typeOf(27));
    send(typeOf(kFighter));
    start(rules.encode());
    // This frame only starts the clock; each step after it handles one group.
    step();
    for (int faulty = 1; faulty <= 7; ++faulty) {
        step();
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty())) << "group " << faulty;
    }
    step();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front().id, 8);
    EXPECT_EQ(lifeBars(), 0U);
}

TEST_F(TimelineTest, ADamagedRuleFileNeverCrashesTheStage)
{
    const std::vector<std::byte> sound = packagedBytes("rule/map/13/rule.npc");
    for (unsigned seed = 0; seed < 8; ++seed) {
        NpcRuleFile file = NpcRuleFile::decode(damaged(sound, 56, seed)).value();
        // Otherwise the first damaged time or id would hold back the whole timeline.
        auto& timeline = file.table<StrategyRule>();
        // The sort has to be stable, because records with the same id are the segments of one
        // flight and must keep their order.
        std::ranges::stable_sort(timeline, {}, &StrategyRule::id);
        for (StrategyRule& record : timeline)
            record.appearTime = 0;
        start(file.encode());
        for (int second = 0; second < 10; ++second) {
            wait(1);
            for (EnemyNode* enemy : manager().getEnemyList())
                shoot(*enemy, 150);
            BarrageMgr::shareBarrageMgr()->updateData(1);
        }
        manager().clearAllEnemy();
        EXPECT_THAT(takeErrors(), testing::Not(IsEmpty()));
    }
    // Guards against a test that passes only because the damage let hardly any enemy enter.
    EXPECT_GT(std::ranges::count(reports, NPC_EVENT_DIE, &Report::code), 100);
}

TEST_F(TimelineTest, TheEndlessModeDropsTwoSilentEnemiesASecondDownItsColumns)
{
    start(packagedBytes("rule/challenge/rule.npc"));
    std::set<float> columns;
    // It replaces the observer set by start(), so it has to come after that call.
    setFrameObserver([&] {
        manager().updateChallenge(kFrameTime);
        for (const EnemyNode* enemy : manager().getEnemyList()) {
            // The position is noted in every frame, so any drift to the side would add a column to
            // the set.
            columns.insert(enemy->getPosition().x);
            EXPECT_EQ(enemy->getCoins(), 3);
            EXPECT_EQ(enemy->getBody()->getRotation(), 180);
        }
    });
    wait(60);
    EXPECT_NEAR(static_cast<double>(std::ranges::count(reports, NPC_EVENT_BORN, &Report::code)), 118, 2);
    EXPECT_THAT(columns, ElementsAre(20, 80, 140, 200, 260, 320, 380, 440, 500, 560, 620));
    EXPECT_LE(manager().getEnemyList().size(), 7U);
    EXPECT_THAT(enemyBullets(), IsEmpty());
}
