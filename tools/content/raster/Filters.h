#pragma once

#include "content/raster/Grid.h"

namespace content {

Field alphaOf(const Image& image);

/// A Gaussian blur with the deviation `sigma`, in pixels; the edges are clamped.
template <typename T>
Grid<T> blurred(Grid<T> grid, float sigma);

/// The mean of each block of `factor` × `factor` cells.
template <typename T>
Grid<T> shrunk(const Grid<T>& grid, int factor);

/// For each cell that `coverage` covers, its distance from the shape's edge; 0 outside.
Field distanceInside(const Field& coverage);

/// The height of the shape when blown up like a balloon: a strip becomes a half cylinder.
Field inflated(const Field& coverage);

} // namespace content
