#pragma once

#include "content/rules/Angles.h"
#include "content/rules/RuleSources.h"

namespace content {

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// One stretch of a flight under one motion law.
struct Leg {
    enum class Law {
        Steady,
        Swerve, ///< From vertical into horizontal.
        Peel,   ///< From horizontal into vertical.
        Launch, ///< From rest.
        Brake,  ///< To rest.
    };
    enum class Bank { Right = -1, Level, Left };

    Law law = Law::Steady;
    Point from;
    Point to;
    float seconds = 0;
    float facing = 0; ///< Where the nose points: degrees counter-clockwise from +x.
    Bank bank = Bank::Level;
    std::string pose; ///< A range of frames to show instead of the bank; usually empty.
};

struct Flight {
    /// The same flight with left and right swapped.
    Flight mirrored() const;
    float seconds() const;

    std::vector<Leg> legs;
    float entryTime = 0; ///< When the unit's centre crosses the edge of the screen.
    bool endsOffScreen = false;
};

/// What a path needs to know of the unit that flies it.
struct Airframe {
    float width = 0;
    float length = 0;
    bool flies = true;
    float groundSpeed = 0; ///< How fast the map carries a unit that does not fly down the screen.
};

/// Flies the "path" attribute of `send`. `offset` moves its start: x along the edge that it enters by, and y up the
/// screen for one that starts on it. Throws Error.
Flight planFlight(const RuleSources& sources, const Element& send, const Airframe& airframe, Point offset);

} // namespace content
