#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

class CommonUtil {
public:
    CommonUtil() = delete;

    /// Where `ScreenShotToJpeg` saves, inside the writable directory.
    static constexpr const char* kScreenShotFile = "img_screen_shot.jpg";

    static constexpr float kMillisecondsPerSecond = 1000;

    /// Wall-clock milliseconds. The value wraps, so only differences mean anything.
    static int getTime();

    /// A random point less than `radius` from (x, y) on each axis; a coordinate of 0 counts as 1.
    /// A radius below 1 gives (x, y).
    static void GetRaduisPoint(int radius, int x, int y, int* outX, int* outY);

    /// `GetRaduisPoint` around `centre`, truncated to whole pixels.
    static engine::Vec2 randomPointNear(const engine::Vec2& centre, int radius);

    /// A random offset of less than `radius` on each axis. A radius of 0 writes nothing.
    static void GetRaduisPointEx(int radius, int* outDx, int* outDy);

    /// 0 to `bound` - 1, or 0 without a draw when `bound` is below 1. `reseed` changes every later draw of the game.
    static int getRandNum(int bound, bool reseed);

    /// The non-empty pieces of `text` between any of the `delimiters`.
    static std::vector<std::string> split(const std::string& text, const char* delimiters);

    /// The leading decimal integer of `text`, or 0.
    static int str2int(const std::string& text);

    /// Saves the whole running scene, whatever `area` is, as `kScreenShotFile`. False when it was not written.
    static bool ScreenShotToJpeg(const engine::Rect& area);
};
