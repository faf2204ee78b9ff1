#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <string>

namespace engine {
class Node;
}

enum class BK_SOUND_NO { Click = 1, Fly = 3, Coin = 4 };

/// Small services of the in-stage interface and the front end.
class UiUtil {
public:
    UiUtil() = delete;

    /// Plays at full volume, whatever the sound setting says.
    static void playSound(BK_SOUND_NO sound);

    /// Whether the move from `start` to `current` is a swipe: over 80 pixels sideways, within 30° of the horizontal.
    static bool isRightGestures(engine::Vec2 current, engine::Vec2 start);
    static bool isLeftGestures(engine::Vec2 current, engine::Vec2 start);

    /// A new banner, for the caller to add. It flashes for five seconds, then stays in the tree, invisible.
    static engine::Node* showBossWarningTip();
    /// The pictures that the boss warning shows.
    static std::span<const char* const> bossWarningPictures();

    /// The analytics name of the plane with that item id; null for any other id.
    static const char* getPlaneNameByTag(int itemId);

private:
    static void actionBossWarningPreFrame(engine::Node* node);
    static void actionBossWarningTipEnd(engine::Node* node);
    static engine::Node* createWarningArrow(engine::Vec2 centre, engine::Vec2 side);
};

/// `value` with a comma between groups of three digits. Negative values get none.
std::string addflag(int value);
