#pragma once

namespace content {

/// A number in [0, 1) that depends only on the arguments.
float hashUnit(int x, int y, int seed);

/// Smooth noise over the plane, with features about one unit across.
struct Noise {
    int seed = 0;
    /// The noise repeats after this many units; 0 for never.
    int periodX = 0;
    int periodY = 0;

    struct Cell {
        /// The distances to the two nearest of the scattered points; they are equal on a cell's border.
        float nearest;
        float second;
        /// In [0, 1), and the same all over a cell.
        float id;
    };

    /// About −1 to 1.
    float at(float x, float y) const;
    /// Octaves of doubling frequency, each `gain` times as strong as the last; about −1 to 1.
    float fractal(float x, float y, int octaves, float gain = 0.5f) const;
    /// Sharp crests, as of mountains; 0 to 1.
    float ridged(float x, float y, int octaves, float gain = 0.5f) const;
    /// Round puffs with creases between them, as of smoke; 0 to 1.
    float billow(float x, float y, int octaves, float gain = 0.5f) const;
    Cell cells(float x, float y) const;
};

} // namespace content
