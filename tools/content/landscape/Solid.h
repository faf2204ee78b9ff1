#pragma once

#include "content/landscape/Relief.h"
#include "content/landscape/Route.h"

namespace content::landscape {

/// A turned rectangle of the picture, in which scenery is laid out.
struct Plot {
    Point centre = {};
    float angle = 0; ///< Radians, clockwise.
    float width = 0; ///< Width, depth and offsets are in the plot's own units,
    float depth = 0;
    float scale = 1; ///< each this many pixels.
    float base = 0;  ///< Pixels above the ground.

    /// The picture's point at an offset from the centre.
    Point at(float x, float y) const;
};

enum class Outline { Box, Round, Hull };
enum class Roof { Flat, Gable, Barrel, Hip, Dome };

/// A building, a tree, a boat or a patch of ground that fills a plot. Lengths are in the plot's units.
struct Solid {
    Outline outline = Outline::Box;
    Roof roof = Roof::Flat;
    Rgba colour = {};
    float height = 0;  ///< Of the walls. With no rise either, the solid only colours what is there.
    float rise = 0;    ///< Of the roof.
    float plateau = 0; ///< The share of the roof, from its ridge outwards, that is cut level.
    float rim = 0;     ///< The height of a parapet.
    float stripes = 0; ///< The spacing of tiles, planks or furrows.
    float rough = 0;   ///< Lumpiness, for foliage and rock.
    float grain = 0;   ///< Mottling of the colour.
    float soft = 0;    ///< The width over which the edge fades.
};

void build(const Solid& solid, const Plot& plot, Relief& relief);

} // namespace content::landscape
