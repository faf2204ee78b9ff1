#pragma once

#include <string_view>

namespace engine {

class Layer;

/// The layout that a message box is drawn with: the labels "title" and "text", and the button "ok".
inline constexpr std::string_view kMessageBoxLayout = "MessageBox.json";

/// Shows a message over every scene, in place of any earlier one, and returns at once; an empty title shows none. The
/// box takes all touches and the back key until its button or that key closes it; the game runs on beneath.
void showMessageBox(std::string_view text, std::string_view title);

/// The open box; null when there is none.
Layer* currentMessageBox();

} // namespace engine
