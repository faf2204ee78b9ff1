#pragma once

#include "content/core/Plan.h"

namespace content {

class RuleSources;

/// The rule files, and the tables that follow from them. Throws Error.
Package compileRules(const RuleSources& sources);

/// Compiles content/rules, whose language docs/stages.md describes.
void planRules(Plan& plan);

} // namespace content
