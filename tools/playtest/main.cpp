#include "playtest/scenario/Scenario.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Plays Kestrix without a display, as fast as it can.", "playtest");
    commandLine.require_subcommand(1);
    commandLine.fallthrough();

    playtest::Harness::Options options;
    std::string shots;
    commandLine.add_option("--seed", options.seed, "One seed gives one run");
    commandLine.add_option("--data-dir", options.dataDirectory, "Keep the saves here, not in a temporary directory");
    commandLine.add_option("--resources", options.resourceDirectory, "The resource package");
    commandLine.add_option("--shots", shots, "Save screenshots here");
    commandLine.add_flag("--log", options.echoLog, "Print the game's whole log");

    std::string file;
    commandLine.add_subcommand("run", "Play a scenario file")->add_option("FILE", file)->required();

    CLI11_PARSE(commandLine, argc, argv);
    return playtest::runScenario(file, options, shots) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
