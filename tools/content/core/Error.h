#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace content {

/// A fault in the sources. It stops the build, and its message is shown as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an Error that names the `place` of the fault, such as "art/logo.xml:12".
template <typename... Args>
[[noreturn]] void fail(std::string_view place, fmt::format_string<Args...> format, Args&&... args)
{
    throw Error(fmt::format("{}: {}", place, fmt::format(format, std::forward<Args>(args)...)));
}

} // namespace content
