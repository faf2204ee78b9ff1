#pragma once

#include "game/data/DesignSize.h"
#include "playtest/harness/Harness.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

// What every fuzz target shares: the engine, started once for the process on a temporary data directory, with a
// folder of edited resources that is searched before the built package.
namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

/// One step of the game.
inline constexpr float kFrameTime = 1.0F / kFramesPerSecond;

playtest::Harness& host();

/// Puts `bytes` in the place of the package's resource `name`.
void writeResource(const std::string& name, std::string_view bytes);
/// Writes `bytes` to `name` in the writable directory.
void writeData(const std::string& name, std::string_view bytes);

std::string_view text(Bytes bytes);

/// Adds the node to the running scene for the length of one input.
void show(engine::Node* node);
/// Removes what `show` added and forgets the errors that the input provoked: they are expected.
void tidy();

} // namespace fuzz
