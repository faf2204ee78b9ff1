#pragma once

#include "content/markup/Element.h"
#include "content/raster/Layer.h"

#include <cairo.h>

namespace content {

/// Where a node is drawn: the surface, and all that the node inherits from those around it.
struct Canvas {
    /// In samples, of which a pixel has `samples` each way.
    int width = 0;
    int height = 0;
    int samples = 1;
    /// From the node's units to samples.
    cairo_matrix_t matrix = {};
    /// The picture's gradients, clip paths and the like.
    std::string_view definitions = {};
    /// The start tags of the groups around the node.
    std::vector<std::string> groups = {};

    /// Samples for each of the node's units.
    float scale() const;

    /// The canvas of the children of an SVG group.
    Canvas inside(const Element& group) const;

    /// Draws plain SVG. Throws Error on an element that SVG does not have.
    Layer drawSvg(const std::vector<const Element*>& elements) const;
};

std::string_view svgRendererVersion();

/// The SVG of the gradients, clip paths and the like anywhere below `root`.
std::string collectDefinitions(const Element& root);

} // namespace content
