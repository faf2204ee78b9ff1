#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// `Error` marks what a correct build never produces: a missing or malformed resource, a failed assertion,
/// a GL error. Test hosts fail a run on it.
enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every line to `sink` instead of the standard error stream; an empty sink restores that.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <typename... Args>
void log(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... arguments)
{
    writeLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

/// An assertion that logs and carries on. Returns `condition`, so that the caller can back out.
bool verify(bool condition, std::string_view message, const char* file = __builtin_FILE(),
            const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

} // namespace engine
