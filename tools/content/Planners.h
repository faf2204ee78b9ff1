#pragma once

#include "content/core/Plan.h"

namespace content {

/// Adds the jobs and checks of every kind of source below `plan.sources`. Throws Error on a faulty source.
void planEverything(Plan& plan);

} // namespace content
