#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteFrame;
}

/// Loads the sheet "<sheet>.plist" with "<sheet>.jpeg" and gives its frames "<prefix>_0.png", "<prefix>_1.png" and
/// so on. When one is missing that is logged in the name of `caller`, and the result is empty.
std::vector<engine::SpriteFrame*> loadFrameSequence(const std::string& sheet, std::string_view prefix, int count,
                                                    std::string_view caller);
