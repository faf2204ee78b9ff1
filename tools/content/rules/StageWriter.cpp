/*
 * Turns the planned sorties of a stage into the linked tables of a rule file. Each sortie becomes
 * one enemy and one group, and the group is written as one strategy record for each leg of its
 * flight. These records point by position to the tracks, animations, barrages and enemies, which
 * are stored in tables of their own. The sorties are added in the order they come in, and `finish`
 * then numbers the records and hands the file over.
 */
#include "content/rules/StageWriter.h"

#include "content/rules/Angles.h"
#include "content/rules/Barrage.h"
#include "content/rules/Fields.h"
#include "game/data/DesignSize.h"
#include "game/data/EnemyResInfo.h"

namespace content {

namespace {

// The longest time a roll into or out of a bank takes; a shorter leg rolls faster.
constexpr float kBankSeconds = 0.25F;
// Seconds between the end of the entry and the first volley when a <send> has no "after".
constexpr float kDefaultHoldFire = 0.2F;
constexpr std::string_view kSilentMount = "-";

// Ties each word of a "drop" to the counter in the strategy record that it raises.
constexpr std::array<std::pair<std::string_view, std::int32_t StrategyRule::*>, 4> kDrops{{
    {"bomb", &StrategyRule::bombs},
    {"shield", &StrategyRule::shields},
    {"heal", &StrategyRule::heals},
    {"power", &StrategyRule::powerUps},
}};

/// The game's numbers for the motion laws. It has two each for a swerve and a peel, and treats them alike: the
/// second is for a leg that ends to the right.
enum MotionLaw { kSteadyLaw, kSwerveLaw, kPeelLaw = kSwerveLaw + 2, kLaunchLaw = kPeelLaw + 2, kBrakeLaw };

// The numbers come out as 0 for steady, 1 and 2 for a swerve, 3 and 4 for a peel, 5 for a launch
// and 6 for a brake. A leg that ends straight above or below its start counts as not going right,
// so a vertical swerve is 1.
int motionLaw(const Leg& leg)
{
    const int rightward = leg.to.x > leg.from.x ? 1 : 0;
    switch (leg.law) {
    case Leg::Law::Swerve:
        return kSwerveLaw + rightward;
    case Leg::Law::Peel:
        return kPeelLaw + rightward;
    case Leg::Law::Launch:
        return kLaunchLaw;
    case Leg::Law::Brake:
        return kBrakeLaw;
    case Leg::Law::Steady:
        break;
    }
    return kSteadyLaw;
}

TrackRule trackOf(const Leg& leg, const Element& send)
{
    TrackRule track;
    track.type = static_cast<std::int16_t>(motionLaw(leg));
    store(track.startX, leg.from.x, send, "a position");
    store(track.startY, leg.from.y, send, "a position");
    store(track.endX, leg.to.x, send, "a position");
    store(track.endY, leg.to.y, send, "a position");
    // A leg runs on past its end until the frame is over, so it is made to end just before a frame does.
    const float frames = std::max(1.0F, std::round(leg.seconds * kFramesPerSecond));
    storeTime(track.duration, frames / kFramesPerSecond - 0.001, send, "the time of a move");
    return track;
}

// Null means that there is no bank to show, either because the leg is level or because the unit
// has no such <range>.
const Element* bankRange(const Unit& unit, Leg::Bank bank)
{
    return bank == Leg::Bank::Level ? nullptr : unit.range(bank == Leg::Bank::Left ? "left" : "right");
}

/// Plays a <range> once in `seconds`, unless it loops in its own time.
AnimationRule animationOf(const Element& range, float seconds, const Unit& unit)
{
    AnimationRule animation;
    const std::vector<float> frames = range.numbers("frames", 2);
    const int frameCount = kEnemyResInfo[static_cast<std::size_t>(unit.enemyId())].bodyFrames;
    // Frames count from 0, so a sheet of 8 allows 0 to 7. The smaller and the larger number are
    // both checked, whichever comes first, so a range may also run backwards.
    if (std::ranges::min(frames) < 0 || std::ranges::max(frames) >= static_cast<float>(frameCount))
        fail(range.place(), "the sheet has only {} frames", frameCount);
    store(animation.firstFrame, frames[0], range, "the frame");
    store(animation.lastFrame, frames[1], range, "the frame");
    // A "loop" gives the time of one round and replaces `seconds`; its presence also sets the loop
    // flag.
    storeTime(animation.runTime, range.number("loop", seconds), range, "the time of the frames");
    animation.loop = range.has("loop") ? 1 : 0;
    return animation;
}

/// Rolls into a bank, holds it and rolls out again. Nothing for a unit that has no body.
std::optional<AnimationRule> animationOf(const Sortie& sortie, const Leg& leg, Leg::Bank previousBank)
{
    const Unit& unit = sortie.unit;
    // A pose named by the leg comes before any bank and lasts for the whole leg. Unlike a missing
    // bank, a missing pose is an error.
    if (!leg.pose.empty()) {
        const Element* pose = unit.range(leg.pose);
        if (!pose)
            fail(sortie.send->place(), "the unit has no pose \"{}\"", leg.pose);
        return animationOf(*pose, leg.seconds, unit);
    }
    const Element* level = unit.range("level");
    if (!level)
        return std::nullopt;

    const float seconds = std::min(leg.seconds, kBankSeconds);
    if (const Element* bank = bankRange(unit, leg.bank)) {
        AnimationRule animation = animationOf(*bank, seconds, unit);
        // The unit is already in this bank from the leg before, so the last frame is held. With
        // the frames "0 4", the first banked leg plays 0 to 4 and the next one stays at 4.
        if (leg.bank == previousBank)
            animation.firstFrame = animation.lastFrame;
        return animation;
    }
    const Element* endedBank = bankRange(unit, previousBank);
    // With no bank to leave, the level frames are shown. A level range that loops is also started
    // at once, without a roll out.
    if (!endedBank || level->has("loop"))
        return animationOf(*level, kBankSeconds, unit);
    AnimationRule animation = animationOf(*endedBank, seconds, unit);
    // Rolling out is the roll in played backwards: "0 4" becomes 4 to 0.
    std::swap(animation.firstFrame, animation.lastFrame);
    return animation;
}

void readOptions(const Sortie& sortie, StrategyRule& group)
{
    const Element& send = *sortie.send;
    group.gateBoss = sortie.isGateBoss() ? 1 : 0;
    group.link = send.integer("arc", 0) != 0 ? 1 : 0;
    // This works the other way round from the two flags above: 0 turns the ring on and `kRuleNone`
    // leaves it out.
    group.deathRing = send.integer("burst", 0) != 0 ? 0 : kRuleNone;
    storeTime(group.appearTime, sortie.time, send, "the time");
    // "after" counts from the end of the entry and may be negative, to fire during the entry. The
    // sum stops at 0: an entry of 1.5 seconds with "after" at -2 gives 0.
    storeTime(group.firstVolleyTime, std::max(0.0F, sortie.flight.entryTime + send.number("after", kDefaultHoldFire)),
              send, "the first volley");
    if (send.has("fuse"))
        storeTime(group.selfKillTime, sortie.flight.entryTime + send.number("fuse"), send, "the fuse");
    // The words are checked for each sortie, but they count only for the one that carries the
    // drops. A word given twice counts twice, so "bomb bomb" drops two bombs.
    for (const std::string& drop : split(send.get("drop", ""))) {
        const auto* const kind = std::ranges::find_if(kDrops, [&](const auto& entry) { return entry.first == drop; });
        if (kind == kDrops.end())
            fail(send.place(), "\"{}\" is not one of: bomb shield heal power", drop);
        group.*kind->second += sortie.carriesDrops ? 1 : 0;
    }
}

// Writes each record's position into the given field. `store` checks that the position fits the
// field's type.
template <typename Record>
void numberRecords(std::vector<Record>& table, std::int16_t Record::*field, const Element& stage)
{
    for (std::size_t position = 0; position < table.size(); ++position)
        store(table[position].*field, static_cast<double>(position), stage, "a table's size");
}

// Keeps references to the sources and the stage, so both must outlive the writer. `finish` moves
// the file out and is meant to be the last call.
class StageWriter {
public:
    StageWriter(const RuleSources& sources, const Element& stage, const Terrain& terrain)
        : m_sources(sources)
        , m_stage(stage)
        , m_terrain(terrain)
        , m_tuning(BarrageTuning::of(stage))
    {
    }

    void add(const Sortie& sortie)
    {
        StrategyRule group;
        // The id belongs to the sortie, not to the leg, so all the strategy records of one enemy
        // share it.
        store(group.id, m_groupCount++, m_stage, "the number of enemies");
        readOptions(sortie, group);

        const float life = sortie.toughness() * m_stage.number("firepower");
        EnemyRule enemy = sortie.unit.record(life, m_stage.number("coins", 1), m_terrain.isWater);
        enemy.paceHolder = sortie.send->integer("holds", 0) != 0 ? 1 : 0;
        // The order of these steps matters. The guns need the enemy's life and fill in its mounts,
        // so they come before the enemy is stored; the group needs the enemy's index before
        // `addSegments` copies it into each leg.
        mountGuns(sortie, enemy, group);
        group.enemyIndex = add(enemy);
        addSegments(sortie, group);
    }

    NpcRuleFile finish()
    {
        // Numbers are given only now, when the tables are complete. Strategy records are left out,
        // as they already have the id of their group.
        numberRecords(m_file.table<TrackRule>(), &TrackRule::index, m_stage);
        numberRecords(m_file.table<AnimationRule>(), &AnimationRule::index, m_stage);
        numberRecords(m_file.table<BarrageRule>(), &BarrageRule::id, m_stage);
        numberRecords(m_file.table<EnemyRule>(), &EnemyRule::index, m_stage);
        return std::move(m_file);
    }

private:
    /// `finish` refuses a table whose positions do not fit.
    template <typename Record>
    std::int16_t add(const Record& record)
    {
        return static_cast<std::int16_t>(intern(m_file.table<Record>(), record));
    }

    /// The game deals the barrages out to the guns in order and cannot skip one, so silent turrets go last.
    /// A silent gun without a picture is left out.
    void mountGuns(const Sortie& sortie, EnemyRule& enemy, StrategyRule& group)
    {
        const Element& send = *sortie.send;
        const std::vector<const Element*> mounts = sortie.unit.mounts();
        std::vector<std::string> barrages = split(send.get("fire", ""));
        // Fewer barrages than mounts are allowed, and the mounts left over are silent. More
        // barrages than mounts are refused, as are more mounts than an enemy record can hold.
        if (barrages.size() > mounts.size() || mounts.size() > enemy.mounts.size())
            fail(send.place(), "{} barrages do not go with {} mounts", barrages.size(), mounts.size());
        barrages.resize(mounts.size(), std::string(kSilentMount));

        // The next free slot, shared by both loops. With three mounts and the fire "fan - ring",
        // the first and third mounts take slots 0 and 1, and the second takes slot 2 if it has a
        // turret.
        std::size_t mounted = 0;
        float rest = 0;
        for (std::size_t i = 0; i < mounts.size(); ++i) {
            if (barrages[i] == kSilentMount)
                continue;
            const Element& barrage = m_sources.get("barrage", barrages[i], send);
            // The group has a single repeat interval, so it takes the longest rest among its
            // barrages. It stays 0 when no gun fires.
            rest = std::max(rest, barrageRest(barrage, m_tuning));
            group.barrageIds[mounted] = add(compileBarrage(barrage, m_tuning, sortie.mirrored));
            enemy.mounts[mounted++] = mountOf(sortie, *mounts[i], enemy.life);
        }
        for (std::size_t i = 0; i < mounts.size(); ++i) {
            if (barrages[i] == kSilentMount && mounts[i]->has("turret"))
                enemy.mounts[mounted++] = mountOf(sortie, *mounts[i], enemy.life);
        }
        storeTime(group.repeatInterval, rest, send, "the rest");
    }

    EnemyRule::Mount mountOf(const Sortie& sortie, const Element& mount, int life)
    {
        std::array<RulePoint, 1> position;
        storePoints(position, mount.get("at"), mount, "the mounts");
        // Mirroring turns left and right around, so only x changes its sign.
        const auto x = static_cast<std::int16_t>(sortie.mirrored ? -position[0].x : position[0].x);
        return {x, position[0].y, add(sortie.unit.battery(mount, static_cast<float>(life)))};
    }

    // Takes the group by value and uses it as a template: the track, the animation and the
    // rotation change from leg to leg, and the rest stays the same.
    void addSegments(const Sortie& sortie, StrategyRule record)
    {
        // A flight starts level, so a first leg that is banked plays the roll into its bank.
        Leg::Bank previousBank = Leg::Bank::Level;
        for (const Leg& leg : sortie.flight.legs) {
            record.trackIndex = add(trackOf(leg, *sortie.send));
            const std::optional<AnimationRule> animation = animationOf(sortie, leg, previousBank);
            record.animationIndex = animation ? add(*animation) : kRuleNone;
            // Pictures point up, and the game turns them clockwise.
            record.rotation = static_cast<std::int16_t>(wrapDegrees(std::lround(kHeadingUp - leg.facing)));
            m_file.table<StrategyRule>().push_back(record);
            previousBank = leg.bank;
        }
    }

    const RuleSources& m_sources;
    const Element& m_stage;
    Terrain m_terrain;
    BarrageTuning m_tuning;
    NpcRuleFile m_file;
    // The id of the next group, which is also the number of sorties added so far.
    int m_groupCount = 0;
};

} // namespace

NpcRuleFile writeStage(const RuleSources& sources, const Element& stage, const Terrain& terrain,
                       const std::vector<Sortie>& sorties)
{
    StageWriter writer(sources, stage, terrain);
    // The strategy records keep the order of the sorties, so the caller passes them already sorted
    // by time.
    for (const Sortie& sortie : sorties)
        writer.add(sortie);
    return writer.finish();
}

} // namespace content
