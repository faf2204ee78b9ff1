// A boss's rule file, through the forms, parts, motions and guns that it builds, and a fight to its end.
#include "fuzz/FuzzHost.h"
#include "game/boss/BossMgr.h"
#include "game/boss/BossStage.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/rule/RuleWeapon.h"

#include <iterator>

namespace {

constexpr int kFrames = 600;
constexpr int kFramesBetweenBlows = 45;
/// Of the form's full life, at each blow: enough to go through its phases within the run.
constexpr int kBlowsToKill = 8;

} // namespace

// The first byte chooses the stage, and so the kind of boss; the rest is its first form's rule file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    playtest::Harness& host = fuzz::host();
    static const bool weapons = (RuleWeapon::shareRuleWeapon()->LoadRule(RuleWeapon::kPath), true);
    (void)weapons;

    const BossStage& stage = kBossStages[data[0] % std::size(kBossStages)];
    fuzz::writeResource(bossRulePath(stage.firstRule, false), fuzz::text({data + 1, size - 1}));
    BossMgr::destroyInstance();
    BossMgr& manager = *BossMgr::shareBossMgr();
    fuzz::show(BarrageMgr::shareBarrageMgr()->getBarrageLayer());
    fuzz::show(manager.LoadBoss(stage.stage));
    manager.EnableBossBorn();
    for (int frame = 0; frame < kFrames; ++frame) {
        BarrageMgr::shareBarrageMgr()->updateData(fuzz::kFrameTime);
        manager.update(fuzz::kFrameTime);
        if (BossForm* form = manager.getCurrentForm(); form && frame % kFramesBetweenBlows == 0)
            form->KillBlood(form->getFullLife() / kBlowsToKill);
        host.step();
    }
    BossMgr::destroyInstance();
    BarrageMgr::destroyInstance();
    fuzz::tidy();
    return 0;
}
