#pragma once

#include "content/landscape/Formula.h"

namespace content::landscape {

/// The sun stands at the upper left.
struct Lighting {
    /// How far a ray falls for each pixel that it travels; the lower, the longer the shadows.
    float sunSlope;
    /// The light in the shade. The sun adds what is missing to white on level ground.
    Rgba sky;
    /// How much hollows and the feet of walls darken.
    float hollows;
};

/// A piece of land seen from above, transparent at first: a colour, a height and a slope for each pixel.
class Relief {
public:
    struct Slope {
        float x = 0;
        float y = 0;
    };

    Relief(int width, int height, int patternPeriod);
    Relief(const Relief&) = delete;

    /// Replaces the ground, and levels whatever stands on it.
    void setGround(const Field& heights);
    /// Lights the colours. Shadows that fall on transparent pixels make them translucent black.
    void light(const Lighting& lighting);

    /// What formulas over this piece of land can name; among them "ground", "surface" and "built".
    Fields fields;
    /// Patterns repeat after this many pixels in y.
    float period;
    Field& ground;
    /// The ground with everything on it.
    Field& surface;
    /// 1 under scenery, 0 elsewhere.
    Field& built;
    Grid<Slope> slopes;
    Image colours;
};

} // namespace content::landscape
