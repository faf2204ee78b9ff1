/*
 * Turns a node's point list into smooth curves and curves into a distance field. routesOf splits
 * the text into knots, and routeThrough samples a spline through them. distancesFrom later takes
 * neighbouring samples as straight segments, and measureFromSegment lowers the cells near each one
 * to the nearest distance. Rows wrap round the strip while columns stop at its sides.
 */
#include "content/landscape/Route.h"

#include "content/core/Error.h"

#include <cmath>

namespace content::landscape {

namespace {

constexpr float kStep = 12;
constexpr int kReach = 200;

float catmullRom(float before, float from, float to, float after, float t)
{
    // At t = 0 this gives `from` and at t = 1 `to`, so the curve passes through its knots;
    // `before` and `after` only bend it.
    return from
           + t * (to - before + t * (2 * before - 5 * from + 4 * to - after + t * (3 * (from - to) + after - before)))
                 / 2;
}

void measureFromSegment(Point a, Point b, Field& distances)
{
    const Point along{b.x - a.x, b.y - a.y};
    // The floor keeps two equal points from dividing by zero; t is then 0 and the distance is
    // measured to a.
    const float squaredLength = std::max(1e-6f, along.x * along.x + along.y * along.y);
    const int left = std::max(0, static_cast<int>(a.x) - kReach);
    const int right = std::min(distances.width(), static_cast<int>(a.x) + kReach);
    // Rows are not clamped, because around() wraps them: a route near the bottom also marks the
    // top rows. In a field under 400 rows high a cell may be visited twice, and the minimum keeps
    // the nearer result.
    for (int y = static_cast<int>(a.y) - kReach; y < static_cast<int>(a.y) + kReach; ++y) {
        for (int x = left; x < right; ++x) {
            const Point offset{static_cast<float>(x) - a.x, static_cast<float>(y) - a.y};
            const float t = std::clamp((offset.x * along.x + offset.y * along.y) / squaredLength, 0.0f, 1.0f);
            const Point gap{offset.x - t * along.x, offset.y - t * along.y};
            float& distance = around(distances, x, y);
            distance = std::min(distance, std::sqrt(gap.x * gap.x + gap.y * gap.y));
        }
    }
}

Route routeThrough(const std::vector<Point>& knots, float period)
{
    const int last = static_cast<int>(knots.size()) - 1;
    const bool repeats = knots.back().y - knots.front().y == period;
    // Supplies the neighbours beyond both ends. With y running from 0 to a period of 512, knot(-1)
    // is the last knot but one moved up by 512, so the tangents match at the seam. An open curve
    // repeats its end knot.
    const auto knot = [&](int i) {
        if (repeats && i < 0)
            return Point{knots[last - 1].x, knots[last - 1].y - period};
        if (repeats && i > last)
            return Point{knots[1].x, knots[1].y + period};
        return knots[std::clamp(i, 0, last)];
    };

    Route route;
    for (int i = 0; i < last; ++i) {
        // A gap of 30 pixels gives 3 steps, at t = 0, 1/3 and 2/3. The end is left to the next
        // span, so no knot is doubled, and the last knot is added after the loop.
        const float steps = std::ceil(std::hypot(knots[i + 1].x - knots[i].x, knots[i + 1].y - knots[i].y) / kStep);
        for (float step = 0; step < steps; ++step) {
            route.push_back({catmullRom(knot(i - 1).x, knot(i).x, knot(i + 1).x, knot(i + 2).x, step / steps),
                             catmullRom(knot(i - 1).y, knot(i).y, knot(i + 1).y, knot(i + 2).y, step / steps)});
        }
    }
    route.push_back(knots.back());
    return route;
}

} // namespace

std::vector<Route> routesOf(const Element& node, float period)
{
    std::vector<Route> routes;
    for (const std::string& curve : split(node.get("points"), ";")) {
        const std::vector<std::string> words = split(curve, ", \n");
        if (words.size() < 4 || words.size() % 2 != 0)
            fail(node.place(), "\"{}\" is not two or more points", curve);
        std::vector<Point> knots;
        for (std::size_t i = 0; i < words.size(); i += 2)
            knots.push_back({node.toNumber(words[i]), node.toNumber(words[i + 1])});
        routes.push_back(routeThrough(knots, period));
    }
    return routes;
}

Field distancesFrom(const std::vector<Route>& routes, int width, int height)
{
    Field distances(width, height, kReach);
    for (const Route& route : routes) {
        for (std::size_t i = 1; i < route.size(); ++i)
            measureFromSegment(route[i - 1], route[i], distances);
    }
    return distances;
}

} // namespace content::landscape
