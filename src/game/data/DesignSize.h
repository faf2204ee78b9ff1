#pragma once

/// The resolution that every coordinate of the game is given in.
inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 960;
