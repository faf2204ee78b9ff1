// A stage's rule file, through the timeline and the enemies, turrets and barrages that it builds.
#include "fuzz/FuzzHost.h"
#include "game/combat/BarrageMgr.h"
#include "game/data/rule/RuleFile.h"
#include "game/data/rule/RuleNpc.h"
#include "game/data/rule/RuleWeapon.h"
#include "game/enemy/BulletNpc.h"
#include "game/enemy/EnemyMgr.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kPath = "rule/map/0/rule.npc";
constexpr int kFrames = 240;
/// Enough to break most units within the run.
constexpr int kShotPower = 150;
/// The look of a player's bullet that points up.
constexpr int kPlayerBulletLook = 7;
constexpr int kFramesBetweenVolleys = 30;
/// Appearance times are squeezed into the run, or the first large one would hold the timeline back.
constexpr int kLastAppearance = kFrames * 1000 / kFramesPerSecond / 2;

std::string prepared(fuzz::Bytes data)
{
    std::optional<NpcRuleFile> file = NpcRuleFile::decode(std::as_bytes(data));
    if (!file)
        return std::string(fuzz::text(data));
    for (StrategyRule& group : file->table<StrategyRule>())
        group.appearTime = std::clamp(group.appearTime % kLastAppearance, -1, kLastAppearance);
    const std::vector<std::byte> bytes = file->encode();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void shootAll(EnemyMgr& manager)
{
    for (EnemyNode* enemy : std::vector<EnemyNode*>(manager.getEnemyList().begin(), manager.getEnemyList().end())) {
        BulletBase* bullet = BulletNpc::create(kPlayerBulletLook, kShotPower, 0, 0);
        bullet->setOwnerId(0);
        bullet->setPosition(enemy->getPosition());
        enemy->collisionDetect(bullet);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    playtest::Harness& host = fuzz::host();
    static const bool weapons = (RuleWeapon::shareRuleWeapon()->LoadRule(RuleWeapon::kPath), true);
    (void)weapons;

    fuzz::writeResource(kPath, prepared({data, size}));
    EnemyMgr& manager = *EnemyMgr::shareEnemyMgr();
    for (engine::Layer* layer : {manager.getAirLayer(), manager.getShadowLayer(), manager.getGroundLayer(),
                                 BarrageMgr::shareBarrageMgr()->getBarrageLayer()})
        fuzz::show(layer);
    RuleNpc::destroyInstance();
    RuleNpc::shareRulesEngine()->LoadRule(kPath);
    manager.loadStrategy();
    for (int frame = 0; frame < kFrames; ++frame) {
        manager.updateData(fuzz::kFrameTime);
        BarrageMgr::shareBarrageMgr()->updateData(fuzz::kFrameTime);
        if (frame % kFramesBetweenVolleys == kFramesBetweenVolleys - 1)
            shootAll(manager);
        host.step();
    }
    manager.clearAllEnemy();
    BarrageMgr::destroyInstance();
    fuzz::tidy();
    return 0;
}
