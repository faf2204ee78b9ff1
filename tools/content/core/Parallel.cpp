/*
 * Shares the indices among threads through one atomic counter, so that a free thread takes the
 * next index while others are still busy.
 */
#include "content/core/Parallel.h"

#include "content/core/Error.h"

#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace content {

void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work)
{
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                // Each index has its own slot, so the threads need no lock.
                failures[index] = error.what();
            }
        }
    };
    {
        // Leaving this scope joins the workers, so the failures read below are complete.
        std::vector<std::jthread> workers;
        // The calling thread drains too: 4 threads start 3 workers, and 0 threads still do all the
        // work.
        for (std::size_t worker = 1; worker < threads && worker < count; ++worker)
            workers.emplace_back(drain);
        drain();
    }

    std::set<std::string_view> seen;
    std::vector<std::string_view> report;
    for (const std::string& failure : failures) {
        if (!failure.empty() && seen.insert(failure).second)
            report.push_back(failure);
    }
    if (!report.empty())
        throw Error(fmt::format("{}", fmt::join(report, "\n")));
}

} // namespace content
