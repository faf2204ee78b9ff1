#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

/// The names of an enemy's pictures, which all lie on one sheet.
namespace EnemySheet {

inline constexpr std::string_view kBody = "m";
inline constexpr std::string_view kShadow = "s";
inline constexpr std::string_view kBroken = "d";
inline constexpr std::string_view kTurret = "w";
inline constexpr std::string_view kBrokenTurret = "dw";

std::string image(int enemyId);
/// Makes the sheet's frames known. False, with a log line, when it is missing.
bool load(int enemyId);

/// Frames `first` to `last` of one series. At a missing one, `caller` logs its name and the result is nothing.
std::optional<std::vector<engine::SpriteFrame*>> frames(int enemyId, std::string_view series, int first, int last,
                                                        std::string_view caller);
/// Null, without a log line, when the frame is missing.
engine::SpriteFrame* findFrame(int enemyId, std::string_view series, int index);

/// Shows the corner pixel of `picture`, which is transparent: the sprite is unseen, but can join that picture's batch.
void showBlank(engine::Sprite& sprite, std::string_view picture);

} // namespace EnemySheet
