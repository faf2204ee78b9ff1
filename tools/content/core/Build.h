#pragma once

#include "content/core/Plan.h"

namespace content {

/// Runs the jobs whose results are not yet in the `cache` folder, which processes may share, and then the checks.
/// Throws an Error that lists the faults.
Package build(const Plan& plan, const std::filesystem::path& cache);

/// Drops the checks, and every job whose name and source match none of the shell `patterns` in any part.
void keepOnly(Plan& plan, const std::vector<std::string>& patterns);

/// Whether any part of `text` matches one of the shell `patterns`.
bool matchesAny(const std::string& text, const std::vector<std::string>& patterns);

} // namespace content
