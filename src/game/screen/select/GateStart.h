#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the stage select and the boss select do between the choice of a gate and its start.

/// Compares the current plane's fighting power with what the scene asks for. When it is too low, opens the warning
/// on `screen` and returns true; the warning's continue button then calls `start`.
bool showStrengthenDialog(engine::Node& screen, int sceneId, std::function<void()> start);

/// Marks exactly the stages before the scene's own as finished, sets the game grade and makes the scene current.
void prepareGate(int sceneId);

inline constexpr int kStagesPerGrade = 6;
