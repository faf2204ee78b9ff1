/*
 * Plays a scenario file against the game, one command per line. runScenario reads the file,
 * splitIntoLaunches cuts it at each `kill` or `restart`, and every launch is played in a child
 * process until one fails. Within a launch a Player owns the Session, looks up each line's first
 * word among its commands and hands the remaining words to that command. Commands report failure
 * by throwing, which playLaunch turns into a printed line, a last picture and a false result. The
 * launches share one data directory, so what one saves the next can find.
 */
#include "playtest/scenario/Scenario.h"

#include "engine/core/Files.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Navigator.h"
#include "playtest/scenario/Vocabulary.h"
#include "playtest/session/ChildProcess.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace playtest {
namespace {

constexpr double kDefaultPatienceSeconds = 30;
constexpr double kDefaultDragSeconds = 0.3;
// Lets sums of decimals match their literal: a remembered 0.1 with 0.2 added equals 0.3 here,
// though not bit for bit.
constexpr double kEqualWithin = 1e-4;

struct Line {
    int number;
    std::string text;
};

/// The lines from one launch of the game to its exit.
struct Launch {
    // Kept as text and parsed again when played; the number is the line's place in the whole file,
    // for messages.
    std::vector<Line> lines;
    bool endsKilled = false;
};

std::string quoted(const Value& value)
{
    const auto* text = std::get_if<std::string>(&value);
    return text ? '"' + *text + '"' : fmt::format("{}", std::get<double>(value));
}

// Only two numbers get the tolerance. Two texts must match exactly, and a number never equals a
// text.
bool isEqual(const Value& left, const Value& right)
{
    const auto* number = std::get_if<double>(&left);
    const auto* other = std::get_if<double>(&right);
    return number && other ? std::abs(*number - *other) < kEqualWithin : left == right;
}

// A number contains nothing. The part has to be a text, or std::get throws; expect makes sure of
// that by comparing kinds before it calls a comparison.
bool contains(const Value& whole, const Value& part)
{
    const auto* text = std::get_if<std::string>(&whole);
    return text && text->find(std::get<std::string>(part)) != std::string::npos;
}

// The ordering entries use the variant's own order, which ranks by kind before value. That is
// meaningful only for two values of one kind, which expect checks first. Unlike `==`, they have no
// tolerance.
const Glossary<bool (*)(const Value&, const Value&)> kComparisons{
    {"==", isEqual},
    {"!=", [](const Value& left, const Value& right) { return !isEqual(left, right); }},
    {"<", [](const Value& left, const Value& right) { return left < right; }},
    {"<=", [](const Value& left, const Value& right) { return left <= right; }},
    {">", [](const Value& left, const Value& right) { return left > right; }},
    {">=", [](const Value& left, const Value& right) { return left >= right; }},
    {"has", contains},
};

class Player {
public:
    Player(const Harness::Options& options, std::string shotDirectory)
        : m_session(options)
        , m_shotDirectory(std::move(shotDirectory))
    {
    }

    // The words are a copy, so a command may use them up. Leftover words are reported only after
    // the command has run, and errors the session gathered meanwhile fail the line even if the
    // command itself succeeded.
    void play(Words words)
    {
        lookUp(commands(), words)(*this, words);
        words.expectEnd();
        failOnErrors();
    }

    // Errors raised while the game shuts down fail the launch too.
    void quit()
    {
        m_session.quit();
        failOnErrors();
    }

    void saveShot(const std::string& name) { m_session.saveShot(m_shotDirectory, name); }

private:
    using Command = std::function<void(Player&, Words&)>;

    static Command onSession(void (*command)(Session&, Words&))
    {
        return [command](Player& player, Words& words) { command(player.m_session, words); };
    }

    static Command plain(void (Session::*method)())
    {
        return [method](Player& player, Words&) { (player.m_session.*method)(); };
    }

    static const Glossary<Command>& commands()
    {
        static const Glossary<Command> kCommands{
            {"wait", onSession([](Session& session, Words& words) { session.wait(words.number()); })},
            {"tap", onSession([](Session& session, Words& words) { session.tap(place(words)); })},
            {"press", onSession([](Session& session, Words& words) { session.press(place(words)); })},
            {"move", onSession(move)},
            {"release", plain(&Session::release)},
            {"drag", onSession(drag)},
            {"back", plain(&Session::back)},
            {"type", onSession([](Session& session, Words& words) { session.type(words.text()); })},
            {"erase", plain(&Session::erase)},
            {"background", onSession([](Session& session, Words&) { session.runtime().enterBackground(); })},
            {"foreground", onSession([](Session& session, Words&) { session.runtime().enterForeground(); })},
            {"expect", [](Player& player, Words& words) { player.expect(words, 0); }},
            {"until", &Player::until},
            {"remember", &Player::remember},
            {"print",
             onSession([](Session& session, Words& words) { fmt::print("{}\n", quoted(readProbe(session, words))); })},
            {"tree", [](Player&, Words&) { fmt::print("{}", Sight::describe()); }},
            {"shot", [](Player& player, Words& words) { player.saveShot(words.text()); }},
            {"set", onSession(applySetting)},
            {"skip-first-run", plain(&Session::skipFirstRun)},
            {"enter-stage", onSession([](Session& session, Words& words) { session.enterStage(words.integer()); })},
            {"skip-intro", plain(&Session::skipIntro)},
            {"leave-result", onSession([](Session& session, Words&) { Navigator(session).leaveResult(); })},
            {"fly", onSession([](Session& session, Words& words) { Autopilot(session, 1).fly(words.number()); })},
        };
        return kCommands;
    }

    /// A point, or the centre of the topmost node that a selector finds in the window.
    static engine::Vec2 place(Words& words)
    {
        // A leading number means a point, as a selector starts with a word. Nodes outside the
        // window are dropped before the last one is taken, so a hidden match cannot hide a visible
        // one.
        if (words.nextIsNumber())
            return words.point();
        Sight::Nodes found = select(words);
        std::erase_if(found, [](const engine::Node* node) { return !Sight::isInWindow(*node); });
        if (found.empty())
            throw std::runtime_error("nothing of the kind is in sight");
        return Sight::centreOf(*found.back());
    }

    static void move(Session& session, Words& words)
    {
        const engine::Vec2 to = place(words);
        session.slideTo(to, words.atEnd() ? 0 : words.number());
    }

    static void drag(Session& session, Words& words)
    {
        // Each place is taken in a statement of its own, because the order in which call arguments
        // are evaluated is unspecified and both read from the same words.
        const engine::Vec2 from = place(words);
        const engine::Vec2 to = place(words);
        session.drag(from, to, words.atEnd() ? kDefaultDragSeconds : words.number());
    }

    // A leading number is the patience in seconds, as in `until 5 playing == 1`; without it the
    // default applies.
    void until(Words& words) { expect(words, words.nextIsNumber() ? words.number() : kDefaultPatienceSeconds); }

    void remember(Words& words)
    {
        // The name comes before the probe on the line, so it is taken first. The `$` is stored
        // with it, so that operand can match the word as written: `remember before coins` is later
        // used as `$before`.
        const std::string name = words.text();
        m_remembered['$' + name] = readProbe(m_session, words);
    }

    // The condition may be tried many times, so each try starts again from a copy of the unread
    // words and reads the state afresh. The last try leaves the caller's words after the
    // condition, where play expects the line to end. Values found and wanted live outside the
    // lambda so that the message can show the last ones.
    void expect(Words& words, double seconds)
    {
        const Words condition = words;
        Value found;
        Value wanted;
        const auto holds = [&] {
            words = condition;
            found = readProbe(m_session, words);
            const auto compare = lookUp(kComparisons, words);
            wanted = operand(words, found);
            // Values of different kinds never hold, not even for `!=`.
            return found.index() == wanted.index() && compare(found, wanted);
        };
        if (!m_session.waitUntil(holds, seconds))
            throw std::runtime_error(fmt::format("found {}, compared with {}", quoted(found), quoted(wanted)));
    }

    /// A literal of the kind of `found`, or a remembered value with something added or taken away.
    Value operand(Words& words, const Value& found) const
    {
        // Whole words are compared, so `$a` does not match `$ab`. With 100 remembered, `$before +
        // 50` gives 150. Arithmetic on a remembered text makes std::get throw, which fails the
        // line.
        for (const auto& [name, value] : m_remembered) {
            if (!words.accept(name))
                continue;
            if (words.accept("+"))
                return std::get<double>(value) + words.number();
            return words.accept("-") ? Value(std::get<double>(value) - words.number()) : value;
        }
        // The kind of the value found decides: 12 is a number beside a coin count but a text
        // beside a nickname. A word that is no number stays text, and the comparison then fails.
        return std::holds_alternative<double>(found) && words.nextIsNumber() ? Value(words.number())
                                                                             : Value(words.text());
    }

    void failOnErrors()
    {
        if (const std::vector<std::string> errors = m_session.takeErrors(); !errors.empty())
            throw std::runtime_error(fmt::format("{} error(s), the first: {}", errors.size(), errors.front()));
    }

    Session m_session;
    std::string m_shotDirectory;
    // Lasts as long as the Player, so a value remembered in one launch is unknown in the next.
    Glossary<Value> m_remembered;
};

// Parses every line before anything is played, so an unclosed quote is reported without starting
// the game. `kill` and `restart` close the current launch and open another: `tap`, `kill`,
// `expect` on three lines give two launches, the first with endsKilled set. Blank and comment
// lines are dropped but still counted.
std::vector<Launch> splitIntoLaunches(const std::string& file, const std::string& text)
{
    std::vector<Launch> launches(1);
    std::istringstream stream(text);
    Line line{0, ""};
    while (++line.number, std::getline(stream, line.text)) {
        try {
            Words words(line.text);
            const bool killed = words.accept("kill");
            if (killed || words.accept("restart")) {
                launches.back().endsKilled = killed;
                launches.emplace_back();
            } else if (!words.atEnd()) {
                launches.back().lines.push_back(line);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, line.number, error.what()));
        }
    }
    return launches;
}

bool playLaunch(const std::string& file, const Launch& launch, const Harness::Options& options,
                const std::string& shotDirectory)
{
    Player player(options, shotDirectory);
    for (const Line& line : launch.lines) {
        try {
            player.play(Words(line.text));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}\n    {}\n", file, line.number, line.text, error.what());
            player.saveShot("failure");
            return false;
        }
    }
    if (launch.endsKilled) {
        // _Exit runs no destructors and flushes no streams, which is how the launch ends without a
        // proper quit. Buffered output would be lost, so it is flushed by hand.
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    player.quit();
    return true;
}

} // namespace

bool runScenario(const std::string& file, Harness::Options options, const std::string& shotDirectory)
{
    const std::optional<std::string> text = engine::Files::readFile(file);
    if (!text)
        throw std::runtime_error("cannot read " + file);
    std::optional<TemporaryDirectory> data;
    // The directory object is declared outside the loop so that it outlives every launch; a
    // directory given in the options is used as it is.
    if (options.dataDirectory.empty())
        options.dataDirectory = data.emplace().path();

    // A process for each launch starts the game's static state afresh, and keeps the exit of a
    // killed launch from ending the whole run. all_of skips the launches after a failed one, since
    // they build on what it saved.
    return std::ranges::all_of(splitIntoLaunches(file, *text), [&](const Launch& launch) {
        return runInChildProcess([&] { return playLaunch(file, launch, options, shotDirectory); });
    });
}

} // namespace playtest
