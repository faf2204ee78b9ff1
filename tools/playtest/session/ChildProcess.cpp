/*
 * Forks, runs the callback in the child and folds its result, an exception or a fatal signal into
 * one bool for the parent.
 */
#include "playtest/session/ChildProcess.h"

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace playtest {
namespace {

bool succeeds(const std::function<bool()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return false;
    }
}

} // namespace

bool runInChildProcess(const std::function<bool()>& work)
{
    // Fork copies unwritten stdio buffers, so anything still pending here would be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    // A full exit, so that the leak check runs.
    if (child == 0)
        std::exit(succeeds(work) ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    // A failed fork gives -1, which waitpid would take to mean any child, so it is tested first.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "the game crashed: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace playtest
