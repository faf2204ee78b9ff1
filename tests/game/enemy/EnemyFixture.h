#pragma once

#include "game/data/rule/RuleNpc.h"
#include "game/enemy/EnemyMgr.h"
#include "support/FightTest.h"

/// Runs the enemy manager on a timeline that the test writes, and notes the enemies' events.
class EnemyFixture : public FightTest {
protected:
    static constexpr const char* kRulePath = "rule/map/0/rule.npc";
    static constexpr std::int16_t kFighter = 0;
    static constexpr std::int16_t kBomber = 8;

    struct Report {
        int id;
        NpcEvent code;
        int frame;
    };

    EnemyFixture()
    {
        for (engine::Layer* layer : {manager().getAirLayer(), manager().getShadowLayer(), manager().getGroundLayer()})
            add(layer);
        EnemyNode::registerCallBack([this](int, NpcEvent code, EnemyNode* enemy, engine::Vec2, BulletBase*) {
            if (code != NPC_EVENT_MOVE && code != NPC_EVENT_OUT_SCREEN)
                reports.push_back({enemy->getInstanceId(), code, frame()});
        });
    }

    ~EnemyFixture() override { EnemyNode::registerCallBack({}); }

    static EnemyMgr& manager() { return *EnemyMgr::shareEnemyMgr(); }

    /// Life 100, and one segment 80 px wide through its centre.
    static EnemyRule typeOf(std::int16_t enemyId, std::int16_t category = EnemyCategory::kAir, std::int16_t size = 0)
    {
        EnemyRule rule;
        rule.enemyId = enemyId;
        rule.category = category;
        rule.sizeClass = size;
        rule.life = 100;
        rule.outline = {{{-40, 0}, {40, 0}}};
        return rule;
    }

    /// Adds the next group, which flies from (300, 800) down to (300, 200). Groups are numbered from 1.
    StrategyRule& send(const EnemyRule& type, int appearTime = 0, int flightTime = 10000)
    {
        StrategyRule group;
        group.id = static_cast<std::int16_t>(rules.table<StrategyRule>().size() + 1);
        group.appearTime = appearTime;
        group.enemyIndex = static_cast<int>(rules.table<EnemyRule>().size());
        group.trackIndex = static_cast<std::int16_t>(rules.table<TrackRule>().size());
        rules.table<EnemyRule>().push_back(type);
        rules.table<TrackRule>().push_back({0, 0, 300, 800, 300, 200, flightTime});
        return rules.table<StrategyRule>().emplace_back(group);
    }

    /// Loads the rule file as a stage does, and runs the timeline after every frame from now on.
    void start(const std::vector<std::byte>& file)
    {
        writeRules(kRulePath, file);
        RuleNpc::destroyInstance();
        RuleNpc::shareRulesEngine()->LoadRule(kRulePath);
        manager().loadStrategy();
        setFrameObserver([] { manager().updateData(kFrameTime); });
        startFrame = frame();
    }

    /// Starts the test's timeline, and waits for its first enemy.
    engine::RefPtr<EnemyNode> firstEnemy()
    {
        start(rules.encode());
        step(2);
        return engine::RefPtr(manager().getEnemyById(1));
    }

    static bool shoot(EnemyNode& enemy, int power)
    {
        return enemy.collisionDetect(playerBullet(enemy.getPosition(), power));
    }

    std::vector<NpcEvent> eventsOf(int id) const
    {
        std::vector<NpcEvent> codes;
        for (const Report& report : reports) {
            if (report.id == id)
                codes.push_back(report.code);
        }
        return codes;
    }

    /// Counted from `start`; -1 when it has not entered.
    int entryFrame(int id) const
    {
        const auto found = std::ranges::find(reports, id, &Report::id);
        return found == reports.end() ? -1 : found->frame - startFrame;
    }

    NpcRuleFile rules;
    std::vector<Report> reports;
    int startFrame = 0;
};
