#pragma once

#include <cstddef>
#include <functional>

namespace content {

/// Calls `work` for each index below `count`. Failures do not stop the other calls: they are gathered, in
/// the order of their indices and without repeats, into one Error.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

} // namespace content
