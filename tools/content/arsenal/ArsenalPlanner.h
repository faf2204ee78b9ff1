#pragma once

#include "content/core/Plan.h"

namespace content {

/// Expands the text of config/arsenal.xml into the plane, main-gun and power tables and the upgrade tips.
/// Throws Error on a faulty source.
Package expandArsenal(const std::string& source);

void planArsenal(Plan& plan);

} // namespace content
