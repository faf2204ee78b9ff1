// How memory grows over fifty stage loads, each played and drawn for a while.
#include "playtest/pilot/Autopilot.h"

#include <fmt/core.h>

#include <unistd.h>

#include <fstream>

namespace {

/// The fifth and the fiftieth load are of the same stage.
constexpr int kStages[] = {1, 5, 7, 12, 17};
constexpr int kLoads = 50;
constexpr double kSecondsOfPlay = 30;
constexpr int kFramesBetweenDraws = 30;

double residentMegabytes()
{
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

int main()
try {
    playtest::Session session({});
    session.skipFirstRun();
    session.setFrameObserver([&] {
        if (session.frame() % kFramesBetweenDraws == 0)
            session.draw();
    });
    double afterFirstRound = 0;
    for (int load = 0; load < kLoads; ++load) {
        session.enterStage(kStages[load % std::size(kStages)]);
        session.skipIntro();
        playtest::Autopilot(session, 1).fly(kSecondsOfPlay);
        if (load + 1 == std::size(kStages))
            afterFirstRound = residentMegabytes();
    }
    const double atEnd = residentMegabytes();
    fmt::print("5th load {:.1f} MB, 50th {:.1f} MB: growth {:.1f} %\n", afterFirstRound, atEnd,
               100 * (atEnd / afterFirstRound - 1));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
