#pragma once

#include "engine/scene/Sprite.h"
#include "game/data/DesignSize.h"

#include <string_view>

namespace engine {
class AtlasLabel;
}

// Pieces that many dialogs and screens are put together from.

inline constexpr engine::Vec2 kScreenCentre{kDesignWidth / 2, kDesignHeight / 2};

/// A sprite of a picture file. Never null: a missing picture is logged and gives an empty sprite, so that a screen
/// and its bookkeeping go on without it.
engine::Sprite* spriteOf(std::string_view picture);
/// The same for a frame of a loaded sheet.
engine::Sprite* frameSpriteOf(std::string_view frame);

enum class DigitColour { White, Gold };

/// The small digits "0" to "9" that shop cells and the coin bar count with. Null when the atlas is missing.
engine::AtlasLabel* smallDigitsOf(std::string_view text, DigitColour colour);

/// Places `child`, adds it to `parent` and returns it.
template <typename T>
T* addAt(engine::Node& parent, T* child, engine::Vec2 position, int z = 0)
{
    child->setPosition(position);
    parent.addChild(child, z);
    return child;
}

/// Sets the anchor of `node` and returns it.
template <typename T>
T* anchored(T* node, engine::Vec2 anchor)
{
    node->setAnchorPoint(anchor);
    return node;
}

/// Adds `child` at the centre of `parent`'s content and returns it.
engine::Sprite* addCentred(engine::Node& parent, engine::Sprite* child, int z = 0);

/// An empty node of `size` that holds `content` at `position`: a button image with a touch area of its own.
engine::Node* holderOf(engine::Node* content, engine::Size size, engine::Vec2 position);

/// Fades in, then out, for ever; each takes `seconds`.
engine::Action* pulseInOut(float seconds);
/// Fades out, then in, for ever.
engine::Action* pulseOutIn(float seconds);

/// A black veil as wide as the window, from the opacity `middle` along the centre line to `edge` at the sides.
engine::Node* sideVeil(float height, std::uint8_t middle, std::uint8_t edge);

/// A still picture of the running scene, placed to cover the screen.
engine::Sprite* snapshotOfRunningScene();

/// Suspends the running scene under a new one that holds `layer`. False, with nothing pushed, for null.
bool pushSceneWith(engine::Node* layer);

/// Pops the running scene and sets `popped`, unless it is set already: then false. A menu takes input until the end
/// of the frame, and a second pop would end the stage and the program.
bool popSceneOnce(bool& popped);
