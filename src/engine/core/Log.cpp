/*
 * Formats log lines and hands them to one shared sink, or to the standard error stream while the
 * sink is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Output {
    // Recursive, because the sink runs with the lock held and may itself log on the same thread.
    std::recursive_mutex mutex;
    LogSink sink;
};

// Never destroyed, because destructors of other statics may still log.
Output& output()
{
    static auto* instance = new Output;
    return *instance;
}

} // namespace

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments)
{
    const std::string line = fmt::vformat(format, arguments);
    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(level, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

bool verify(bool condition, std::string_view message, const char* file, const char* function, int line)
{
    if (!condition) {
        logError("Assert failed: {}", message);
        // Logged as information, so that one failed assertion gives one error line.
        log("{} function:{} line:{}", file, function, line);
    }
    return condition;
}

} // namespace engine
