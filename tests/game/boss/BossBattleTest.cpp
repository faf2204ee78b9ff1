/*
 * Fights a boss to its end in the real stage, once for each scene listed at the bottom. meetBoss()
 * clears the sky and lets the boss in, fightForm() shoots one form through its phases to its
 * death, and the test repeats that for as many forms as the stage has. Progress is read from the
 * shared managers by polling with time limits, so a boss that hangs fails the test instead of
 * blocking it.
 */
#include "game/boss/BossMgr.h"
#include "game/boss/BossStage.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/SceneId.h"
#include "game/enemy/EnemyMgr.h"
#include "game/player/PlayerBase.h"
#include "game/stage/GrivoGameMgr.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

/// Plays a scene's boss in the real stage. With KESTRIX_SHOTS set to a folder it saves a picture of every phase.
class BossBattleTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static BossMgr& boss() { return *BossMgr::shareBossMgr(); }
    static GrivoGameMgr& game() { return *GrivoGameMgr::shareGrivoGameMgr(); }
    static std::size_t enemyBullets() { return BarrageMgr::shareBarrageMgr()->getEnemyBarrage().size(); }

    // The two modes end on different screens, so the class looked for depends on the scene.
    static bool hasResult()
    {
        return !playtest::Sight::ofClass(SceneId::isBossMode(GetParam()) ? "UIBossRanking" : "UiAchieveP1").empty();
    }

    void shot(std::string_view moment)
    {
        // A picture of scene 7, second form, third phase is called boss-7-1-phase2, as forms and
        // phases count from 0.
        if (const char* folder = std::getenv("KESTRIX_SHOTS"))
            saveShot(folder, fmt::format("boss-{}-{}-{}", GetParam(), boss().getFormIndex(), moment));
    }

    /// Leaves the boss alone in the sky, with a plane that neither fires nor dies.
    void meetBoss()
    {
        enterStage(GetParam());
        skipIntro();
        // Generation stops before the clearing, or new enemies could follow the removed ones.
        EnemyMgr::shareEnemyMgr()->setGenerateEnemyFlag(false);
        EnemyMgr::shareEnemyMgr()->clearAllEnemy();
        plane()->stopFire();
        // Invincibility runs out, so it is renewed in whichever frame finds it ended. The plane
        // may be absent, hence the first check.
        setFrameObserver([] {
            if (plane() && !plane()->isInvincible())
                plane()->setInvincibleStatus(0);
        });
        boss().EnableBossBorn();
    }

    void fightForm()
    {
        // Keeps the form alive after its death, since IsDead() and getPhase() are still read when
        // the manager may have let it go.
        const engine::RefPtr form(boss().getCurrentForm());
        ASSERT_TRUE(waitUntil([] { return enemyBullets() > 0; }, 30));
        int phases = 0;
        while (!form->IsDead()) {
            const int phase = form->getPhase();
            // Removes the bullets of the phase before, so those counted next were fired in this
            // one.
            BarrageMgr::shareBarrageMgr()->clearAllBullet(BulletGroup::Enemy);
            ASSERT_TRUE(waitUntil([] { return enemyBullets() > 5; }, 15)) << "phase " << phase << " is silent";
            wait(3.5);
            shot(fmt::format("phase{}", phase));
            ++phases;
            // Small hits stop as soon as the phase changes, so no phase is skipped unseen.
            while (form->getPhase() == phase && !form->IsDead())
                form->KillBlood(100);
        }
        EXPECT_GE(phases, 3);
        wait(1);
        shot("dying");
    }
};

} // namespace

TEST_P(BossBattleTest, EachFormEntersChangesPhaseAndDiesOnceAndTheLastEndsTheGate)
{
    meetBoss();
    const int forms = findBossStage(SceneId::stageOf(GetParam()))->forms;
    for (int index = 0; index < forms; ++index) {
        ASSERT_TRUE(waitUntil([index] { return boss().getFormIndex() == index; }, 10));
        // A failed ASSERT only leaves fightForm(); this wrapper makes it end the whole test.
        ASSERT_NO_FATAL_FAILURE(fightForm());
    }

    ASSERT_TRUE(waitUntil([] { return boss().isBattleFinished(); }, 10));
    EXPECT_EQ(game().getBossesKilled(), forms);
    EXPECT_EQ(enemyBullets(), 0U);
    // The result must come between 4.9 and 5.1 seconds after the battle is finished.
    wait(4.9);
    EXPECT_FALSE(hasResult());
    wait(0.2);
    EXPECT_TRUE(hasResult());
}

INSTANTIATE_TEST_SUITE_P(Scene, BossBattleTest, testing::Values(0, 1, 3, 5, 7, 8, 11, 13, 16, 17, 18, 23, 31, 35),
                         testing::PrintToStringParamName());
