/*
 * Builds the resource package from the command line. parseAndRun() fills the options and passes
 * them to run(), which plans the jobs, narrows them, builds, installs and reports, in that order.
 * Failures travel up as exceptions to main(), which prints them and returns 1.
 */
#include "content/Planners.h"
#include "content/core/Build.h"
#include "content/core/Files.h"
#include "content/core/Install.h"
#include "content/review/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

/// Pictures below this folder are for artists to look at, and are built only when --only asks for them.
constexpr std::string_view kReviewFolder = "review/";

// These values are the defaults: the parser writes to the fields whose options are given and
// leaves the others as they are.
struct Options {
    std::string sources = KESTRIX_CONTENT_DIR;
    std::string cache = KESTRIX_CACHE_DIR;
    unsigned threads = std::thread::hardware_concurrency();
    std::vector<std::string> only;
    std::string contactFile;
    content::ContactOptions contact;
};

void run(const Options& options)
{
    const auto start = std::chrono::steady_clock::now();
    content::Plan plan{options.sources, KESTRIX_FONT, options.threads};
    content::planEverything(plan);
    // With patterns given, keepOnly decides alone, which is how the review pictures can be
    // reached.
    if (options.only.empty())
        std::erase_if(plan.jobs, [](const content::Job& job) { return job.name.starts_with(kReviewFolder); });
    else
        content::keepOnly(plan, options.only);

    const content::Package package = content::build(plan, options.cache);
    content::install(package, KESTRIX_PACKAGE_DIR);
    // A package built with --only lacks files that are still wanted, so stale files are removed
    // only after a full build.
    if (options.only.empty())
        content::removeStale(package, KESTRIX_PACKAGE_DIR);
    // The sheet is made from the finished package, so it can show no more than this run selected.
    if (!options.contactFile.empty())
        content::writeFile(options.contactFile, content::contactSheet(package, options.contact));

    std::size_t bytes = 0;
    for (const auto& [path, data] : package)
        bytes += data.size();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    fmt::print("{} files, {:.1f} MB, in {:.1f} s\n", package.size(), static_cast<double>(bytes) / 1e6, time.count());
}

/// Reads the command line and builds; a failed build throws.
int parseAndRun(int argc, char** argv)
{
    Options options;
    CLI::App app("Builds Kestrix's resource package from its sources.");
    app.add_option("--sources", options.sources, "The content folder")->check(CLI::ExistingDirectory);
    // The command line wins over the environment variable, and that over the default.
    app.add_option("--cache", options.cache, "The folder of cached results")->envname("KESTRIX_CONTENT_CACHE");
    app.add_option("--jobs", options.threads, "The number of threads")->envname("KESTRIX_CONTENT_JOBS");
    app.add_option("--only", options.only, "Build only the outputs or sources whose paths contain these patterns");
    app.add_option("--contact", options.contactFile, "Also write the pictures that were built to this PNG, for review");
    app.add_option("--show", options.contact.names, "Show only the frames whose names contain these patterns");
    app.add_option("--zoom", options.contact.zoom, "The contact sheet's magnification")->check(CLI::Range(0.1, 8.0));
    app.add_option("--background", options.contact.background, "The contact sheet's colour, as #rrggbb");
    app.add_option("--width", options.contact.width, "The contact sheet's width");
    // The macro returns from this function on --help or a wrong option, with the exit code that
    // the parser chooses, so run() is not reached.
    CLI11_PARSE(app, argc, argv);
    run(options);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return parseAndRun(argc, argv);
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the summary that a successful run prints.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
