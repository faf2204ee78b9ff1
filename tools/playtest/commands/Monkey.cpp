/*
 * Feeds the game weighted random input, launch after launch in child processes, until enough
 * minutes are played or a launch fails. The parent, playMonkey, draws a seed, a length and a save
 * directory for each launch, and learns how it went from the child's result and a one-line report
 * file. Inside the child a Monkey picks one act after another from a table, notes which known
 * screens are showing after each, and throws on the first logged error. The minutes are counted in
 * frames stepped, not in wall time.
 */
#include "playtest/commands/Commands.h"

#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "game/data/ItemNames.h"
#include "game/data/SceneId.h"
#include "game/data/save/ProgressStore.h"
#include "game/data/user/BKUserData.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Navigator.h"
#include "playtest/session/ChildProcess.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace playtest {
namespace {

using Screens = std::set<std::string>;

// A floating value, so that elapsedMinutes keeps the fractions when it divides the frame count.
constexpr double kFramesPerMinute = 60.0 * kFramesPerSecond;
constexpr double kLongestLaunchMinutes = 12;
/// Random taps get anywhere in far less, so a monkey that cannot get home in this time is stuck.
constexpr double kEscapeMinutes = 45;

/// The classes that make a screen or a dialog.
const Screens kScreens{"AchieveLayer",
                       "BKTipDz",
                       "BKTipShield",
                       "BKTipXuli",
                       "ChallengeDialog",
                       "ChestDialog",
                       "DialogSetting",
                       "GameLostDialog",
                       "NormalGamePanel",
                       "RankingList",
                       "RankingListLife",
                       "ScoreDialog",
                       "SurvivalPatternGamePanel",
                       "SurvivalPatternPausePanel",
                       "Talking",
                       "UIBossRanking",
                       "UIBossRankingFailed",
                       "UIBossSummay",
                       "UIGuide",
                       "UIHome",
                       "UIPlaneUpgrade",
                       "UIStore",
                       "UIStrengthenDialog",
                       "UiAchieveP1",
                       "UiEntryName",
                       "UiFirstTimeInGameDialog",
                       "UiSceneSelectControl",
                       "UiSettingAndShopping",
                       "UiYesCancelColseDialog",
                       "UiYesDialogSP"};

// Mixes plain names with awkward ones: a blank, a line break, a bar, Chinese, a long name, and a
// character outside the sixteen-bit range of Unicode.
constexpr const char* kTexts[] = {"a", "Ace", "7", " ", "\n", "-", "x|y", "飞行员", "toolongforaname", "é𝄞"};

/// One launch of the game under random input.
class Monkey {
public:
    explicit Monkey(const Harness::Options& options)
        : m_session(options)
        , m_random(options.seed)
    {
    }

    // Writes straight into the save data, so it has to run before play. The scene pass falls
    // between 0 and kStageCount - 1, and each item's amount between 0 and 39, so an item may also
    // come as none.
    void makeRich()
    {
        constexpr int kPlenty = 40;
        constexpr int kCoins = 150'000;
        constexpr int kFragments = 3000;
        m_session.skipFirstRun();
        QvtIncreasePlayTimes();
        QvtAddCoin(kCoins);
        BKUserData::setScenePass(below(SceneId::kStageCount));
        BKUserData::get_thing(ItemName::kSpit, kFragments);
        for (const char* item : {ItemName::kBomb, ItemName::kShield, ItemName::kRebornCard, ItemName::kBox})
            BKUserData::get_thing(item, below(kPlenty));
    }

    /// Plays for the time, shows that it can still get home, and plays on a little so that it quits anywhere.
    void play(double minutes)
    {
        // Three phases share one loop. If the first ends at minute 10, the escape has until minute
        // 55, and the last adds up to one minute more.
        playWhile([&] { return elapsedMinutes() < minutes; });
        const double deadline = elapsedMinutes() + kEscapeMinutes;
        playWhile([&] {
            if (elapsedMinutes() > deadline)
                throw std::runtime_error(fmt::format("stuck at {}", fmt::join(m_showing, ", ")));
            // Only home by itself counts. With a dialog over it the set holds two names and the
            // monkey goes on.
            return m_showing != Screens{"UIHome"};
        });
        const double end = elapsedMinutes() + uniform(1);
        playWhile([&] { return elapsedMinutes() < end; });
    }

    Session& session() { return m_session; }
    const Screens& reached() const { return m_reached; }
    double elapsedMinutes() const { return m_session.frame() / kFramesPerMinute; }

private:
    // A weight has meaning only relative to the sum of the table.
    struct Whim {
        int weight;
        void (Monkey::*act)();
    };

    // Gives 0 to bound - 1. The bound must not be 0, as the remainder would then be undefined.
    int below(std::size_t bound) { return static_cast<int>(m_random() % bound); }
    double uniform(double most) { return std::uniform_real_distribution(0.0, most)(m_random); }

    engine::Vec2 anywhere()
    {
        const double x = uniform(engine::winSize().width);
        return {x, uniform(engine::winSize().height)};
    }

    void playWhile(const std::function<bool()>& goOn)
    {
        // The weights add up to 948, so tapControl comes up in about 42 of 100 picks and
        // flyProperly once in 158. A new act changes the share of the others.
        static constexpr Whim kWhims[] = {{400, &Monkey::tapControl},       {120, &Monkey::tapAnywhere},
                                          {120, &Monkey::dragAnywhere},     {40, &Monkey::pressBack},
                                          {40, &Monkey::typeSomething},     {8, &Monkey::leaveAndReturn},
                                          {200, &Monkey::hesitate},         {6, &Monkey::flyProperly},
                                          {4, &Monkey::leaveThePlaneAlone}, {10, &Monkey::drawFrame}};
        std::vector<int> weights;
        std::ranges::transform(kWhims, std::back_inserter(weights), &Whim::weight);
        // Returns an index into kWhims, which works because the weights were copied in table
        // order.
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
        // The runtime is asked before the goal, so a game that has ended by itself closes the
        // remaining phases at once, without having to show the way home.
        while (!m_session.runtime().hasEnded() && goOn()) {
            (this->*kWhims[choose(m_random)].act)();
            // Looking after each act keeps m_showing current for the goal of play and for the
            // check in fly.
            look();
            if (const std::vector<std::string> errors = m_session.errors(); !errors.empty())
                throw std::runtime_error(errors.front());
        }
    }

    // Replaces what is showing but only adds to what was reached. Class names outside kScreens are
    // dropped, so ordinary nodes neither count as screens nor keep the monkey from being home.
    void look()
    {
        m_showing.clear();
        for (const std::string_view name : Sight::classes()) {
            if (kScreens.contains(std::string(name)))
                m_showing.emplace(name);
        }
        m_reached.insert(m_showing.begin(), m_showing.end());
    }

    void tapControl()
    {
        const Sight::Nodes controls = Sight::controls();
        // The empty case also keeps below from dividing by zero.
        m_session.tap(controls.empty() ? anywhere() : Sight::centreOf(*controls[below(controls.size())]));
    }

    void tapAnywhere() { m_session.tap(anywhere()); }

    /// Now and then with the back key in the middle of it.
    void dragAnywhere()
    {
        constexpr std::size_t kOddsOfBackKey = 12;
        m_session.press(anywhere());
        const engine::Vec2 to = anywhere();
        // A duration close to 0 is fine, since slideTo takes at least one frame.
        m_session.slideTo(to, uniform(1));
        if (below(kOddsOfBackKey) == 0)
            m_session.back();
        m_session.release();
    }

    void pressBack() { m_session.back(); }

    void typeSomething()
    {
        constexpr int kOneErasureIn = 3;
        if (below(kOneErasureIn) == 0)
            m_session.erase();
        else
            m_session.type(kTexts[below(std::size(kTexts))]);
    }

    // The finger goes down and is not lifted here, so the game is sent to the background in the
    // middle of a touch and has up to a second of frames there before it returns.
    void leaveAndReturn()
    {
        m_session.press(anywhere());
        m_session.runtime().enterBackground();
        m_session.wait(uniform(1));
        m_session.runtime().enterForeground();
    }

    void hesitate() { m_session.wait(uniform(2)); }

    /// Random taps never win, and what follows a win wants testing too.
    void flyProperly() { fly(false); }

    /// As a player who puts the phone down: the stage goes on until it is lost.
    void leaveThePlaneAlone() { fly(true); }

    void fly(bool idle)
    {
        constexpr double kLongestFlightSeconds = 400;
        constexpr int kFramesBetweenLooks = 5;
        // Anywhere but in a stage this does nothing and no frame passes; the loop simply picks
        // again.
        if (!m_showing.contains("NormalGamePanel") && !m_showing.contains("SurvivalPatternGamePanel"))
            return;
        // What shows only in the middle of a flight, such as the tutorial's tips, counts as reached too.
        m_session.setFrameObserver([this] {
            // Looks at one frame in five, so something that shows for less than that can slip by.
            if (m_session.frame() % kFramesBetweenLooks == 0)
                look();
        });
        // The outcome is dropped on purpose: a flight cut off by its time limit leaves the stage
        // running, and the next random act takes over from there.
        Autopilot(m_session, m_random(), idle).fly(uniform(kLongestFlightSeconds));
        // Back to one look per act.
        m_session.setFrameObserver({});
    }

    void drawFrame() { m_session.draw(); }

    Session m_session;
    // The one source of chance for the acts, their places, their durations and the pilots' seeds.
    // An extra draw anywhere shifts what follows, so the same seed then plays differently.
    std::mt19937 m_random;
    Screens m_showing;
    Screens m_reached;
};

/// Passes the minutes played and the screens reached to the parent process through `reportFile`.
bool playLaunch(const Harness::Options& options, bool rich, double minutes, const std::string& reportFile,
                const std::string& shotDirectory)
{
    // Made outside the try block, so that it is still alive in the handler, which needs the
    // running game for its picture.
    Monkey monkey(options);
    try {
        if (rich)
            monkey.makeRich();
        monkey.play(minutes);
    } catch (const std::runtime_error&) {
        // Taken before the rethrow, because unwinding destroys the monkey and its session.
        monkey.session().saveShot(shotDirectory, "failure");
        throw;
    }
    // Shutting down first lets errors from the shutdown count below. The frame count outlives the
    // runtime, so the minutes can still be read.
    monkey.session().quit();
    // One line such as "12.5 UIHome UIStore". The parent splits it at the blanks, which works
    // because no name in kScreens contains one.
    return engine::Files::replaceFile(reportFile,
                                      fmt::format("{} {}", monkey.elapsedMinutes(), fmt::join(monkey.reached(), " ")))
           && monkey.session().errors().empty();
}

} // namespace

bool playMonkey(const Harness::Options& options, double minutes, const std::string& shotDirectory)
{
    constexpr unsigned kLaunchesPerSave = 3;
    // Deleted on return, together with the report and any saves that were kept in it.
    const TemporaryDirectory scratch;
    const std::string reportFile = scratch.path() + "/report";
    std::mt19937 random(options.seed);
    Screens reached;
    double played = 0;
    unsigned launches = 0;
    bool passed = true;
    for (; passed && played < minutes; ++launches) {
        // Saves take turns at starting fresh and rich.
        const unsigned save = launches / kLaunchesPerSave;
        // Only the first of three launches on a save can make it rich; the next two carry on with
        // what it left. With seed 1, launch 0 starts save 0 rich and launch 3 starts save 1 fresh;
        // an even seed swaps them.
        const bool rich = launches % kLaunchesPerSave == 0 && (save + options.seed) % 2 == 1;
        Harness::Options launch = options;
        launch.seed = random();
        launch.dataDirectory =
            fmt::format("{}/{}", options.dataDirectory.empty() ? scratch.path() : options.dataDirectory, save);
        // With 10 minutes asked for, a launch is given at most 5; with 60, at most 12. It may run
        // longer while it finds its way home, which is why the reported minutes are added up
        // instead of this length.
        const double length = std::uniform_real_distribution(0.0, std::min(kLongestLaunchMinutes, minutes / 2))(random);
        passed = runInChildProcess([&] { return playLaunch(launch, rich, length, reportFile, shotDirectory); });

        // The launches share one report file, so after a failure it may still hold the previous
        // launch's line. Reading "0" instead keeps that from being counted twice.
        std::istringstream report(passed ? engine::Files::readFile(reportFile).value_or("") : "0");
        double launchMinutes = 0;
        report >> launchMinutes;
        played += launchMinutes;
        // The stream stands behind the number, so the words left are the screen names.
        reached.insert(std::istream_iterator<std::string>(report), {});
    }

    Screens missed;
    // Needs both ranges sorted alike, which the sets guarantee.
    std::ranges::set_difference(kScreens, reached, std::inserter(missed, missed.end()));
    // The empty case stands apart because the format would otherwise yield a list with one empty
    // name.
    const auto quotedList = [](const Screens& screens) {
        return screens.empty() ? "[]" : fmt::format(R"(["{}"])", fmt::join(screens, R"(",")"));
    };
    fmt::print(R"({{"seed":{},"passed":{},"minutes":{:.1f},"launches":{},"reached":{},"missed":{}}})"
               "\n",
               options.seed, passed, played, launches, quotedList(reached), quotedList(missed));
    return passed;
}

} // namespace playtest
