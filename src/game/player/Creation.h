#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

/// Two-phase creation through `init`, which may have any name. Logs `failure` and gives null when that fails.
template <typename T, typename Init, typename... Args>
T* createOrLog(const char* failure, Init init, Args&&... arguments)
{
    T* object = engine::make<T>();
    if ((object->*init)(std::forward<Args>(arguments)...))
        return object;
    engine::logError("{}", failure);
    return nullptr;
}

using FrameSeries = std::vector<engine::SpriteFrame*>;

/// The frames "<prefix><first>.png" to "<prefix><last>.png" of the loaded sheets. Empty when one is missing, whose
/// name is then logged through `failure`.
FrameSeries findFrames(const std::string& prefix, int first, int last, fmt::format_string<const std::string&> failure);

/// The picture of guns and bullets that draw nothing.
inline constexpr const char* kBlankPicture = "weapon/blank.jpeg";

void showNothing(engine::Sprite& sprite);
