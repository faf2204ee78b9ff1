#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {
class Sprite;
}

/// The three action buttons, in their places on the left, as the display and the tutorial's tips both show them.
namespace HudButtons {

inline constexpr engine::Vec2 kChargePosition{55, 461};
inline constexpr engine::Vec2 kShieldPosition{55, 237};

/// `picture` is the bomb of the normal image.
engine::MenuItem* createBomb(engine::Sprite* picture, engine::MenuItem::Callback onPress);
engine::Sprite* createBombPicture();
engine::MenuItem* createCharge(engine::MenuItem::Callback onPress);
engine::MenuItem* createShield(engine::MenuItem::Callback onPress);
engine::Sprite* createChargeGlow();

/// Whether the player has the buttons on the right.
bool areOnRight();
/// Each of these moves its node to the other side of the screen; a second call moves it back.
void mirror(engine::Node& node);
void mirrorAndFlip(engine::Sprite& sprite);
void mirrorButton(engine::MenuItem& button);

} // namespace HudButtons
