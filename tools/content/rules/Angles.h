#pragma once

namespace content {

// Headings and aims are degrees anticlockwise from the right, as the game reads them.
inline constexpr float kHeadingRight = 0;
inline constexpr float kHeadingUp = 90;
inline constexpr float kHeadingLeft = 180;
inline constexpr float kHeadingDown = 270;

/// `degrees` brought into [0, 360).
constexpr long wrapDegrees(long degrees)
{
    constexpr long kFullTurn = 360;
    return (degrees % kFullTurn + kFullTurn) % kFullTurn;
}

} // namespace content
