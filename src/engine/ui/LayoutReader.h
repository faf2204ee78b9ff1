#pragma once

#include <string_view>

namespace engine {

class Layout;

/// Builds the layout that `json` describes. Throws a `LayoutError` when it is malformed.
Layout* readLayout(std::string_view json);

} // namespace engine
