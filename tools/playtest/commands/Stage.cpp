/*
 * Plays one chosen stage on a save prepared for it and reports what was measured. The save gets
 * its progress and its plane directly, then the Navigator walks the screens from home to the
 * stage. While the Autopilot flies, a frame observer feeds a StageRecord and takes the optional
 * drawings and pictures. Figures held by the game are collected before the session quits, and
 * errors are counted after it.
 */
#include "playtest/commands/Commands.h"

#include "game/data/ItemNames.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/commands/StageRecord.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Navigator.h"

#include <fmt/core.h>

#include <chrono>

namespace playtest {
namespace {

constexpr double kTimeoutSeconds = 900;
constexpr int kFramesBetweenShots = 5 * kFramesPerSecond;

/// Raises attack and defence in turn, and the power weapon half as often, until the plane is strong enough.
bool upgradeTo(const std::string& plane, int neededPower)
{
    BKUserData& user = *BKUserData::shareBKUserData();
    const int cap = BKUserData::getMaxGradeByPlaneName(plane);
    // Reads the grade anew at each call, since the loop below keeps changing it.
    const auto grade = [&](const char* key) { return user.getPlanePropertyGrade(plane, key); };
    // The fighting power is that of the plane in use, so the caller must have made this plane the
    // current one, or the upgrades would not move the number.
    while (user.getCurrentUserPlaneFight() < neededPower) {
        const char* key =
            grade(GradeKey::kAttack) <= grade(GradeKey::kDefense) ? GradeKey::kAttack : GradeKey::kDefense;
        // The key is the lower of the two grades, so at the cap both are there and the plane has
        // no more to give. The upgrades made so far stay.
        if (grade(key) >= cap)
            return false;
        user.upgradePlaneProperty(plane, key);
        // Compares with the grade just raised: when attack goes from 3 to 4 and the power weapon
        // is at 1, then 1 < 4 / 2 and the weapon goes to 2.
        if (grade(GradeKey::kXuli) < grade(key) / 2)
            user.upgradePlaneProperty(plane, GradeKey::kXuli);
    }
    return true;
}

/// The cheapest plane that can meet the gate's fighting power, at the lowest grades that do.
void equipFor(int sceneId)
{
    const int needed = GameConfig::shareGameConfig()->getConfigGate()->getConfigGateInfoByID(sceneId)->needPower;
    BKUserData& user = *BKUserData::shareBKUserData();
    // The first plane that makes it is taken, so it is the cheapest only as far as planesByPage
    // lists cheaper planes first.
    for (const std::string& plane : planesByPage()) {
        BKUserData::setCurrentUsePlane(plane);
        if (!upgradeTo(plane, needed))
            continue;
        // Handed over only now, so that planes which fell short are not given to the player.
        BKUserData::get_thing(plane, 1);
        fmt::print("{}: attack {}, defence {}, power weapon {}; fighting power {} for {}\n", plane,
                   user.getPlanePropertyGrade(plane, GradeKey::kAttack),
                   user.getPlanePropertyGrade(plane, GradeKey::kDefense),
                   user.getPlanePropertyGrade(plane, GradeKey::kXuli), user.getCurrentUserPlaneFight(), needed);
        return;
    }
    throw std::runtime_error(fmt::format("no plane reaches the fighting power {}", needed));
}

void prepareSave(Session& session, int sceneId)
{
    session.skipFirstRun();
    QvtIncreasePlayTimes();
    // To play stage 5, the save says 4 are passed. Stage 0 has none before it and would give -1,
    // and endless scenes do not go by this count.
    if (!SceneId::isEndless(sceneId) && SceneId::stageOf(sceneId) > 0)
        BKUserData::setScenePass(SceneId::stageOf(sceneId) - 1);
    equipFor(sceneId);
}

} // namespace

bool playStage(const Harness::Options& options, const StageOptions& stage, const std::string& shotDirectory)
{
    Session session(options);
    prepareSave(session, stage.sceneId);
    Navigator navigator(session);
    navigator.reachHome();
    navigator.startStage(stage.sceneId);
    const GrivoGameMgr& manager = *GrivoGameMgr::shareGrivoGameMgr();
    // Without this check a wrong turn in the menus would be measured and reported as the stage
    // asked for.
    if (manager.GetCurrentScene() != stage.sceneId)
        throw std::runtime_error(fmt::format("the screens led to scene {}", manager.GetCurrentScene()));

    StageRecord record;
    int coins = 0;
    // Pictures are timed from here, not from the launch, whose frames in the menus are already
    // counted.
    const int firstFrame = session.frame();
    session.setFrameObserver([&] {
        record.addFrame(session.lastStepMilliseconds());
        // Keeps the highest count seen, so a later drop does not lower the report.
        coins = std::max(coins, manager.GetPlayerCoin());
        if (stage.draw)
            record.addDrawing(session.draw());
        // The name holds the scene and the seconds flown: the first picture of scene 7 is 07-005.
        if (const int frame = session.frame() - firstFrame; !shotDirectory.empty() && frame % kFramesBetweenShots == 0)
            session.saveShot(shotDirectory, fmt::format("{:02}-{:03}", stage.sceneId, frame / kFramesPerSecond));
    });
    // Wall time takes in the drawing and the pictures, whereas the record's update times cover the
    // game's steps alone.
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = Autopilot(session, options.seed, stage.idle).fly(kTimeoutSeconds);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    // Has to be read before quit ends the game.
    const int kills = manager.GetEnemyDestroyed();
    session.quit();

    fmt::print("{:.2f} bars of blood lost\n", record.damage());
    // The last placeholder takes either nothing or a field that brings its own comma, so the line
    // stays valid JSON both ways.
    fmt::print(R"({{"scene":{},"seed":{},"outcome":"{}","seconds":{:.1f},"kills":{},"deaths":{},"coins":{},)"
               R"("errors":{},"state":"{:016x}","updateMsP99":{:.3f},"stageWallSeconds":{:.3f}{}}})"
               "\n",
               stage.sceneId, options.seed, nameOf(outcome), record.seconds(), kills, record.deaths(), coins,
               session.errors().size(), record.state(), record.updateMsP99(), wall.count(),
               stage.draw ? fmt::format(R"(,"drawCallsP99":{})", record.drawCallsP99()) : "");
    return outcome != Outcome::Timeout && session.errors().empty();
}

} // namespace playtest
