#pragma once

#include "content/landscape/Strip.h"
#include "content/markup/Element.h"

namespace content::landscape {

struct Point {
    float x = 0;
    float y = 0;
};

/// A smooth line, as points a few pixels apart.
using Route = std::vector<Point>;

/// The curves of a node's "points", which are "x,y x,y …" with ";" between curves. A curve that ends exactly `period`
/// below its start joins itself without a kink. Throws Error when one has fewer than two points.
std::vector<Route> routesOf(const Element& node, float period);

/// Each pixel's distance from the nearest route, measured up to 200 pixels.
Field distancesFrom(const std::vector<Route>& routes, int width, int height);

} // namespace content::landscape
