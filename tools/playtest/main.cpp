/*
 * Offers the ways of playing as subcommands that share one set of harness options. The callback of
 * the chosen subcommand does the playing while the command line is being parsed, and leaves its
 * verdict in `passed`, which becomes the exit status. An exception that escapes is printed and
 * counts as a failure.
 */
#include "game/data/SceneId.h"
#include "playtest/commands/Commands.h"
#include "playtest/scenario/Scenario.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Plays Kestrix without a display, as fast as it can.", "playtest");
    commandLine.require_subcommand(1);
    // Lets the shared options also follow the subcommand, as in "stage 3 --seed 7".
    commandLine.fallthrough();

    playtest::Harness::Options options;
    std::string shots;
    commandLine.add_option("--seed", options.seed, "One seed gives one run");
    commandLine.add_option("--data-dir", options.dataDirectory, "Keep the saves here, not in a temporary directory");
    commandLine.add_option("--resources", options.resourceDirectory, "The resource package");
    commandLine.add_option("--shots", shots, "Save screenshots here");
    commandLine.add_flag("--log", options.echoLog, "Print the game's whole log");

    // The callbacks hold this and the option variables by reference, so all of them must be
    // declared in main and outlive the parse.
    bool passed = false;

    std::string file;
    CLI::App* run = commandLine.add_subcommand("run", "Play a scenario file");
    run->add_option("FILE", file)->required();
    run->callback([&] { passed = playtest::runScenario(file, options, shots); });

    playtest::StageOptions stageOptions;
    CLI::App* stage = commandLine.add_subcommand("stage", "Let the autopilot fly one scene");
    stage->add_option("ID", stageOptions.sceneId)->required()->check(CLI::Range(0, SceneId::kEndless));
    stage->add_flag("--idle", stageOptions.idle, "Leave the plane alone");
    stage->add_flag("--draw", stageOptions.draw, "Render every frame");
    stage->callback([&] { passed = playtest::playStage(options, stageOptions, shots); });

    commandLine.add_subcommand("career", "Play from empty saves to the ending")->callback([&] {
        passed = playtest::playCareer(options);
    });

    double minutes = 10;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Tap, drag, type and restart at random");
    monkey->add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber)->capture_default_str();
    monkey->callback([&] { passed = playtest::playMonkey(options, minutes, shots); });

    // Runs the chosen callback. On a usage error or a request for help the macro itself returns
    // from main with the parser's exit code, and `passed` is not consulted.
    CLI11_PARSE(commandLine, argc, argv);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
