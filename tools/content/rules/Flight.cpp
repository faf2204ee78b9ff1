/*
 * Turns the text of a path into a Flight, the list of legs that a unit flies. planFlight splits
 * the attribute into words and a PathReader takes them from the front: a known command collects
 * its numbers and calls the Pilot, while an unknown word is looked up as a manoeuvre, whose own
 * path is read in its place. The Pilot holds the state that builds up between words, so their
 * order matters. An Error raised on the way is reported at the place of the element that asked for
 * the flight.
 */
#include "content/rules/Flight.h"

#include "content/core/Error.h"
#include "content/rules/Pilot.h"
#include "game/data/DesignSize.h"

#include <algorithm>
#include <functional>
#include <span>

namespace content {

namespace {

using Words = std::span<const std::string>;
using Numbers = const std::vector<float>&;

constexpr const char* kSeparators = " \t\n,";
constexpr int kDeepestManoeuvre = 16;

// `run` indexes its numbers without a check, so argumentCount must cover the highest index that it
// uses.
struct Command {
    std::size_t argumentCount;
    std::function<void(Numbers)> run;
};

/// Reads the words of a path and has a pilot fly them.
class PathReader {
public:
    // The commands keep `pilot` by reference and `offset` by value, so the reader must not outlive
    // the pilot.
    PathReader(const RuleSources& sources, Pilot& pilot, Point offset)
        : m_sources(sources)
        , m_pilot(pilot)
        , m_commands{
              {"top",
               {1,
                [=, &pilot](Numbers n) {
                    pilot.enterAt({n[0] + offset.x, kDesignHeight}, kHeadingDown);
                }}},
              {"bottom",
               {1,
                [=, &pilot](Numbers n) {
                    pilot.enterAt({n[0] + offset.x, 0}, kHeadingUp);
                }}},
              {"left",
               {1,
                [=, &pilot](Numbers n) {
                    // Along a side edge the offset's x shifts the height: "left 300" with an
                    // offset of 40 enters at y 340.
                    pilot.enterAt({0, n[0] + offset.x}, kHeadingRight);
                }}},
              {"right",
               {1,
                [=, &pilot](Numbers n) {
                    pilot.enterAt({kDesignWidth, n[0] + offset.x}, kHeadingLeft);
                }}},
              {"at",
               {2,
                [=, &pilot](Numbers n) {
                    pilot.appearAt(Point{n[0], n[1]} + offset);
                }}},
              {"speed", {1, [&pilot](Numbers n) { pilot.setSpeed(n[0]); }}},
              {"head", {1, [&pilot](Numbers n) { pilot.setHeading(n[0]); }}},
              {"face", {1, [&pilot](Numbers n) { pilot.lockFacing(n[0]); }}},
              {"go", {1, [&pilot](Numbers n) { pilot.go(n[0]); }}},
              {"to",
               {2,
                [&pilot](Numbers n) {
                    // The target takes no offset, so units that start side by side converge on the
                    // same point.
                    pilot.goTo({n[0], n[1]});
                }}},
              {"turn", {2, [&pilot](Numbers n) { pilot.turn(n[0], n[1]); }}},
              {"brake", {1, [&pilot](Numbers n) { pilot.brake(n[0]); }}},
              {"hold", {1, [&pilot](Numbers n) { pilot.hold(n[0]); }}},
              {"drift",
               {3,
                [&pilot](Numbers n) {
                    pilot.drift({n[0], n[1]}, n[2]);
                }}},
              {"swerve",
               {2,
                [&pilot](Numbers n) {
                    pilot.swerve({n[0], n[1]});
                }}},
              {"peel",
               {2,
                [&pilot](Numbers n) {
                    pilot.peel({n[0], n[1]});
                }}},
              {"exit", {0, [&pilot](Numbers) { pilot.exit(); }}},
          }
    {
    }

    void read(Words words, int depth)
    {
        // The path itself is at depth 0, so sixteen nested manoeuvres pass and a seventeenth
        // throws. Without the limit, a manoeuvre that names itself would recurse until the stack
        // ran out.
        if (depth > kDeepestManoeuvre)
            throw Error("a manoeuvre uses itself");
        while (!words.empty())
            readCommand(words, depth);
    }

private:
    static const std::string& takeWord(Words& words)
    {
        if (words.empty())
            throw Error("the path ends too soon");
        const std::string& word = words.front();
        words = words.subspan(1);
        return word;
    }

    static float takeNumber(Words& words)
    {
        const std::string& word = takeWord(words);
        const std::optional<double> number = parseNumber(word);
        if (!number)
            throw Error(fmt::format("\"{}\" is not a number", word));
        return static_cast<float>(*number);
    }

    void readCommand(Words& words, int depth)
    {
        const std::string& word = takeWord(words);
        // Commands win over a manoeuvre of the same name, which can then be reached only through
        // "repeat".
        if (const auto command = m_commands.find(word); command != m_commands.end()) {
            std::vector<float> arguments(command->second.argumentCount);
            std::ranges::generate(arguments, [&] { return takeNumber(words); });
            command->second.run(arguments);
        } else if (word == "pose") {
            m_pilot.setPose(takeWord(words));
        } else if (word == "repeat") {
            // The cast drops any fraction, so 2.9 repeats twice. At 0 or below, the name is still
            // taken but not looked up.
            const auto times = static_cast<int>(takeNumber(words));
            const std::string& name = takeWord(words);
            for (int time = 0; time < times; ++time)
                readManoeuvre(name, depth);
        } else {
            readManoeuvre(word, depth);
        }
    }

    void readManoeuvre(const std::string& name, int depth)
    {
        const Element* manoeuvre = m_sources.find("manoeuvre", name);
        if (!manoeuvre)
            throw Error(fmt::format("\"{}\" is neither a word of a path nor a manoeuvre", name));
        // The split words are a temporary that lives until this call returns, which is long enough
        // for the span that reads them.
        read(split(manoeuvre->get("path"), kSeparators), depth + 1);
    }

    const RuleSources& m_sources;
    Pilot& m_pilot;
    std::map<std::string, Command> m_commands;
};

} // namespace

Flight Flight::mirrored() const
{
    Flight flight = *this;
    for (Leg& leg : flight.legs) {
        leg.from.x = kDesignWidth - leg.from.x;
        leg.to.x = kDesignWidth - leg.to.x;
        // A mirror image turns an angle a into 180 - a: a nose at 30 degrees comes out at 150, and
        // one pointing up stays up.
        leg.facing = kHeadingLeft - leg.facing;
        // Left and Right are 1 and -1, so changing the sign swaps them and Level stays 0.
        leg.bank = static_cast<Leg::Bank>(-static_cast<int>(leg.bank));
    }
    return flight;
}

float Flight::seconds() const
{
    float total = 0;
    for (const Leg& leg : legs)
        total += leg.seconds;
    return total;
}

Flight planFlight(const RuleSources& sources, const Element& send, const Airframe& airframe, Point offset)
{
    const std::vector<std::string> words = split(send.get("path"), kSeparators);
    try {
        Pilot pilot(airframe);
        PathReader(sources, pilot, offset).read(words, 0);
        return pilot.finish();
    } catch (const Error& error) {
        fail(send.place(), "{}", error.what());
    }
}

} // namespace content
