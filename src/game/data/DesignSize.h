#pragma once

/// The resolution that every coordinate of the game is given in.
inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 960;

/// The steps of the game in one second.
inline constexpr int kFramesPerSecond = 60;
/// The seconds of one frame.
inline constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
