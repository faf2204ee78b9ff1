/*
 * Plays stage after stage through the game's screens until the ending shows, a flight times out or
 * the attempts run out. While a plane is in play, its fighting power is compared with what the
 * stage needs; if that falls short and the coins can buy something, the stage is abandoned for
 * home. There bestBuy plans a purchase from the saved data and spendCoins carries it out through
 * the Navigator. A frame observer watches for the ending, and the report is put together only
 * after the session has quit.
 */
#include "playtest/commands/Commands.h"

#include "game/data/ItemNames.h"
#include "game/data/SceneId.h"
#include "game/data/config/GameConfig.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Navigator.h"

#include <fmt/core.h>

namespace playtest {
namespace {

constexpr int kMostAttempts = 36;
constexpr double kStageTimeoutSeconds = 900;

struct ShoppingList {
    std::string plane;
    bool mustBuy = false;
    std::vector<std::string> upgrades;
    /// Damage dealt over one life, in no particular unit.
    float strength = 0;
};

/// What the coins make of one plane, raising attack and defence in turn and the power weapon half as often.
ShoppingList bestWith(const std::string& plane, int coins)
{
    const BKUserData& user = *BKUserData::shareBKUserData();
    ShoppingList list{plane, !user.isAcquireItem(plane), {}};
    coins -= list.mustBuy ? BKUserData::getPlanePriceByName(plane) : 0;
    // A plane beyond the coins goes back with strength 0, which bestBuy never picks because it
    // asks for strictly more.
    if (coins < 0)
        return list;

    const BKPlaneUpgradeInfo info = user.getInfoByName(plane);
    std::map<std::string, int> grades;
    for (const char* key : {GradeKey::kAttack, GradeKey::kDefense, GradeKey::kXuli})
        grades[key] = user.getPlanePropertyGrade(plane, key);
    // With attack 4, defence 4 and power weapon 1, the weapon comes first because 1 < 4 / 2; then
    // attack and defence go to 5 each, then to 6, and the weapon is due again because 2 < 6 / 2.
    while (true) {
        const char* key =
            grades[GradeKey::kAttack] <= grades[GradeKey::kDefense] ? GradeKey::kAttack : GradeKey::kDefense;
        if (grades[GradeKey::kXuli] < grades[key] / 2)
            key = GradeKey::kXuli;
        // The first step that costs too much ends the plan, even if another upgrade would still be
        // affordable. The lower of attack and defence is chosen, so meeting the cap there means
        // both have reached it.
        coins -= info.upgradeCost(key, grades[key]);
        if (coins < 0 || grades[key] >= BKUserData::getMaxGradeByPlaneName(plane))
            break;
        ++grades[key];
        list.upgrades.emplace_back(key);
    }
    // Grades count from 1 and the tables from 0, hence the - 1.
    list.strength = info.attack.at(grades[GradeKey::kAttack] - 1) * info.life.at(grades[GradeKey::kDefense] - 1);
    return list;
}

ShoppingList bestBuy()
{
    BKUserData::shareBKUserData()->DataUIStore::loadData();
    ShoppingList best;
    for (const std::string& plane : planesByPage()) {
        if (ShoppingList list = bestWith(plane, QvtGetCoinTotall()); list.strength > best.strength)
            best = std::move(list);
    }
    return best;
}

int neededPower(int stage)
{
    return GameConfig::shareGameConfig()->getConfigGate()->getConfigGateInfoByID(stage)->needPower;
}

// Being too weak is not enough: without something to buy, a trip home would change nothing and the
// stage would be abandoned for no gain.
bool shouldShopBefore(int stage)
{
    const ShoppingList best = bestBuy();
    return BKUserData::shareBKUserData()->getCurrentUserPlaneFight() < neededPower(stage)
           && (best.mustBuy || !best.upgrades.empty());
}

void spendCoins(Navigator& navigator)
{
    if (Navigator::sees("UIGuide"))
        navigator.upgrade({});
    // Planned only after the guide has been dealt with, since bestBuy reads the coins and grades
    // as they stand now.
    const ShoppingList best = bestBuy();
    navigator.turnToPlane(best.plane);
    if (best.mustBuy)
        navigator.tapWidget("btn_buy_plane");
    if (!best.upgrades.empty())
        navigator.upgrade(best.upgrades);
}

} // namespace

bool playCareer(const Harness::Options& options)
{
    Session session(options);
    Navigator navigator(session);
    navigator.reachHome();
    const GrivoGameMgr& manager = *GrivoGameMgr::shareGrivoGameMgr();
    bool sawEnding = false;
    // The flag latches, so an ending seen in a single frame still counts once the game has moved
    // on.
    session.setFrameObserver([&] { sawEnding = sawEnding || manager.isEnding(); });

    int attempts = 0;
    int shoppingTrips = 0;
    Outcome outcome = Outcome::Cleared;
    while (!sawEnding && attempts < kMostAttempts && outcome != Outcome::Timeout) {
        if (Session::plane() && shouldShopBefore(manager.GetCurrentScene())) {
            navigator.abandonStage();
            ++shoppingTrips;
        }
        if (Navigator::sees("UIHome")) {
            if (attempts > 0)
                spendCoins(navigator);
            // The stage comes from the pass count, so as long as that has not moved the same stage
            // is tried again.
            navigator.startStage(BKUserData::getScenePassCount());
        }
        const int stage = manager.GetCurrentScene();
        // Each attempt gets a pilot seed of its own: with seed 7 the first flies with 8 and the
        // second with 9.
        outcome = Autopilot(session, options.seed + ++attempts).fly(kStageTimeoutSeconds);
        // A timed-out flight has come to no result that could be left, and it ends the loop.
        if (outcome != Outcome::Timeout)
            navigator.leaveResult();
        fmt::print("attempt {:2}: stage {:2} {:7} in the {}, fighting power {} for {}; {} coins\n", attempts, stage,
                   nameOf(outcome), BKUserData::getCurrentUsePlaneName(),
                   BKUserData::shareBKUserData()->getCurrentUserPlaneFight(), neededPower(stage), QvtGetCoinTotall());
    }
    // Read before quit, which takes the runtime and its screens down.
    const bool finished = sawEnding && Navigator::sees("UIHome");
    constexpr double kSecondsPerMinute = 60;
    const double minutes = static_cast<double>(session.frame()) / kFramesPerSecond / kSecondsPerMinute;
    session.quit();
    fmt::print(R"({{"seed":{},"finished":{},"attempts":{},"shoppingTrips":{},"minutes":{:.1f},"errors":{}}})"
               "\n",
               options.seed, finished, attempts, shoppingTrips, minutes, session.errors().size());
    // The errors are read after quit, so one logged during shutdown fails the run too.
    return finished && session.errors().empty();
}

} // namespace playtest
