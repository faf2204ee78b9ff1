// How memory grows over fifty stage loads, each played and drawn for a while.
// `load_bench [LOADS [SECONDS]]` makes a shorter run: LOADS loads (at least 6) of SECONDS of play each.
#include "playtest/pilot/Autopilot.h"

#include <fmt/core.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

/// The fifth and the fiftieth load are of the same stage.
constexpr int kStages[] = {1, 5, 7, 12, 17};
constexpr int kLoads = 50;
constexpr double kSecondsOfPlay = 30;
constexpr int kFewestLoads = std::size(kStages) + 1;
constexpr int kFramesBetweenDraws = 30;
constexpr double kMegabyte = 1 << 20;

struct Memory {
    double resident = 0;
    /// What the heap has handed out and not had back, which the allocator's own spare pages are not part of.
    double heapInUse = 0;
};

Memory measure()
{
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return {static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMegabyte,
            static_cast<double>(mallinfo2().uordblks) / kMegabyte};
}

} // namespace

int main(int argc, char** argv)
try {
    const int loads = argc > 1 ? std::max(std::atoi(argv[1]), kFewestLoads) : kLoads;
    const double secondsOfPlay = argc > 2 ? std::atof(argv[2]) : kSecondsOfPlay;
    playtest::Session session({});
    session.skipFirstRun();
    session.setFrameObserver([&] {
        if (session.frame() % kFramesBetweenDraws == 0)
            session.draw();
    });
    Memory afterFirstRound;
    for (int load = 0; load < loads; ++load) {
        session.enterStage(kStages[load % std::size(kStages)]);
        session.skipIntro();
        playtest::Autopilot(session, 1).fly(secondsOfPlay);
        if (load + 1 == std::size(kStages))
            afterFirstRound = measure();
    }
    const Memory atEnd = measure();
    fmt::print("resident after load 5 {:.1f} MB, after load {} {:.1f} MB: growth {:.1f} %;"
               " heap in use {:.1f} MB and {:.1f} MB\n",
               afterFirstRound.resident, loads, atEnd.resident, 100 * (atEnd.resident / afterFirstRound.resident - 1),
               afterFirstRound.heapInUse, atEnd.heapInUse);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
