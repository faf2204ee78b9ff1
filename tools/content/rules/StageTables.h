#pragma once

#include "content/rules/RuleSources.h"

namespace content {

/// "config/config_gate.json", from the "need-power" of every stage of both modes. Throws Error.
std::string gateTable(const RuleSources& sources);

/// "config/config_bossmode.json", from the three <reward>s of every <boss-stage>. The descriptions are written from
/// the numbers, so they stay true. Throws Error.
std::string bossModeTable(const RuleSources& sources);

} // namespace content
