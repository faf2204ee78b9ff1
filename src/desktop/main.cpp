/*
 * Starts the program: main reads the options over their defaults, then play opens the window, the
 * runtime and the sound in that order and runs the loop until it returns. Failures travel as
 * exceptions to main, which prints one line and returns a failure code.
 */
#include "desktop/HeldErrors.h"
#include "desktop/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/TrueTypeFace.h"
#include "game/app/GameApplication.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using desktop::HeldErrors;

std::string userDataDirectory()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "kestrix";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kestrix";
}

/// The build puts the package beside the folder of the programs.
std::string bundledResources()
{
    std::error_code ignored;
    // A program at /opt/game/bin/kestrix gives /opt/game/resources. If the link cannot be read the
    // path is empty, and the result is the relative folder resources.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

void play(const std::string& dataDirectory, const std::string& resources)
{
    if (!fs::exists(fs::path(resources) / engine::TrueTypeFace::kResource))
        throw std::runtime_error("there is no resource package in " + resources + "; ./play builds it");
    if (!engine::Files::setWritablePath(dataDirectory))
        throw std::runtime_error("cannot write to the data directory " + dataDirectory);

    // Declared before the runtime and so destroyed after it, which keeps the GL context alive for
    // the runtime's teardown.
    desktop::Window window;
    // Creating the window has already made its context current on this thread, so the source has
    // only to say yes.
    engine::Runtime runtime({resources, [] { return true; }});
    HeldErrors complaints;
    const bool sound = engine::Audio::open();
    complaints.release(sound);
    if (!sound)
        engine::log("There is no sound device, so the game is silent");
    if (!engine::Renderer::shared().prepare() || !runtime.launch(std::make_unique<GameApplication>()))
        throw std::runtime_error("the game could not start");
    desktop::MainLoop(window, runtime).run();
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App commandLine("Kestrix, an air-combat shooter. Drag with the mouse to fly; Esc goes back.", "kestrix");
    std::string dataDirectory = userDataDirectory();
    std::string resources = bundledResources();
    commandLine.add_option("--data-dir", dataDirectory, "Where saves are kept")->capture_default_str();
    commandLine.add_option("--resources", resources, "The resource package")->capture_default_str();
    // This macro returns from main by itself after a request for help or a bad option.
    CLI11_PARSE(commandLine, argc, argv);

    play(dataDirectory, resources);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "kestrix: {}\n", error.what());
    return EXIT_FAILURE;
}
