/*
 * Refuses stages that could not be played as planned. checkPlayable tests each sortie by itself
 * and then whether the stage as a whole can end; checkNoEmptySky looks for long gaps between
 * sorties; checkCoins works on the finished rule file and adds up what the enemies drop. They
 * return nothing: a problem is reported with the place of the element that causes it.
 */
#include "content/rules/StageChecks.h"

#include "content/core/Error.h"
#include "game/boss/BossStage.h"
#include "game/data/SceneResources.h"
#include "game/enemy/EnemyKind.h"

namespace content {

namespace {

constexpr float kLongestEmptySky = 5;
/// The result counts the coins of a run up one by one, a fiftieth of a second each.
constexpr int kMostCoins = 999;

void checkSortie(const Sortie& sortie, int number)
{
    const Element& send = *sortie.send;
    const int id = sortie.unit.enemyId();
    if (std::ranges::count(g_resConfigs[static_cast<std::size_t>(number)].enemyIds, id) == 0)
        fail(send.place(), "stage {} does not load the pictures of \"{}\"", number, send.get("unit"));

    const Terrain terrain = Terrain::ofStage(number);
    // Passing false leaves kSea to units of kind "sea"; those that also live on land count as
    // ground and pass.
    if (sortie.unit.category(false) == EnemyCategory::kSea && !terrain.isWater)
        fail(send.place(), "stage {} has no water", number);

    if (send.has("arc") && !EnemyId::spins(id))
        fail(send.place(), "only the spinning enemies come and go with an arc");
    // A fuse counts from the entry, so with an entry at 0.5 s and a fuse of 3 s the flight must
    // last more than 3.5 s.
    const bool vanishes =
        EnemyId::fades(id) || send.has("arc")
        || (send.has("fuse") && sortie.flight.entryTime + send.number("fuse") < sortie.flight.seconds());
    if (!sortie.flight.endsOffScreen && !vanishes)
        fail(send.place(), "the path ends in plain sight");

    if (sortie.isGateBoss() && (id == EnemyId::kWreckShip || id == EnemyId::kBulletProof))
        fail(send.place(), "shooting at \"{}\" cannot end a stage", send.get("unit"));
}

} // namespace

void checkPlayable(const Element& stage, int number, const std::vector<Sortie>& sorties)
{
    for (const Sortie& sortie : sorties)
        checkSortie(sortie, number);

    if (sorties.empty())
        fail(stage.place(), "the stage cannot end: it needs a last enemy");
    const auto gateBosses = std::ranges::count_if(sorties, &Sortie::isGateBoss);
    if (findBossStage(number) && gateBosses != 0)
        fail(stage.place(), "a gate boss would end the stage before its real boss came");
    if (!findBossStage(number) && gateBosses != 1)
        fail(stage.place(), "the stage cannot end: it has no boss, so it needs exactly one gate boss");
}

void checkNoEmptySky(const std::vector<Sortie>& sorties)
{
    // Starting from 0 holds the first sortie to the same limit. The sorties must come in order of
    // time.
    float busyUntil = 0;
    for (const Sortie& sortie : sorties) {
        if (sortie.time - busyUntil > kLongestEmptySky)
            fail(sortie.send->place(), "the sky is empty from {:.1f} s to {:.1f} s", busyUntil, sortie.time);
        // Nothing is missed while the gate boss lives, and nothing comes after it.
        if (sortie.isGateBoss())
            return;
        // A unit that takes 4 s to destroy, sent at 3 s on a flight of 10 s, fills the sky until 7
        // s, so the next may come as late as 12 s. The outer max keeps an earlier unit that lasts
        // longer.
        busyUntil = std::max(busyUntil, sortie.time + std::min(sortie.toughness(), sortie.flight.seconds()));
    }
}

void checkCoins(const Element& stage, const NpcRuleFile& file)
{
    const auto& timeline = file.table<StrategyRule>();
    long coins = 0;
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        // Neighbouring entries with the same id count once: ids 4, 4 and 5 with 10 coins each make
        // 20. A negative number of coins adds nothing.
        if (i == 0 || timeline[i].id != timeline[i - 1].id)
            coins += std::max(file.table<EnemyRule>().at(static_cast<std::size_t>(timeline[i].enemyIndex)).coins, 0);
    }
    if (coins > kMostCoins)
        fail(stage.place(), "the enemies drop {} coins, more than {}", coins, kMostCoins);
}

} // namespace content
