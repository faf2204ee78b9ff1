#pragma once

#include "content/core/Plan.h"

namespace content {

/// Writes the files that differ from those in `folder`, enciphering the ones that the game deciphers.
void install(const Package& package, const std::filesystem::path& folder);

/// Removes from `folder` what an earlier build wrote and the package no longer holds.
void removeStale(const Package& package, const std::filesystem::path& folder);

} // namespace content
