#pragma once

#include "engine/ui/MenuItem.h"

// Pieces of the screens that are built in code: stage select, achievements, leaderboards and nickname entry.

/// The close cross, placed in the upper right corner of a board.
engine::MenuItem* createCloseButton(engine::MenuItem::Callback onClose);

enum class ArrowSide { Left, Right };

/// A page arrow that blinks while it is enabled, between full light and `restingOpacity` of its pressed picture.
engine::MenuItem* createPageArrow(ArrowSide side, engine::Vec2 position, engine::MenuItem::Callback onPress,
                                  std::uint8_t restingOpacity = engine::kOpaque);

/// Rises a few pixels from `rest` and sinks back, for ever; each way takes `seconds`.
engine::Action* bobAt(engine::Vec2 rest, float seconds);

/// Adds a title marquee to `board` and returns it.
engine::Node* addMarquee(engine::Node& board, std::string_view picture, int width);

/// The marquee of the leaderboards.
void addRankingTitle(engine::Node& board);
