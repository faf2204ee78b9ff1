/*
 * Draws one solid into the relief, pixel by pixel. build() walks the upright rectangle around the
 * plot and uses Shape to turn a pixel's offset into the solid's own axes. The distance to the
 * outline then gives both the coverage and the height, and the coverage blends the result into the
 * surface, slopes and colours. Solids build on what earlier calls left there, so the order of
 * calls shows.
 */
#include "content/landscape/Solid.h"

#include "content/raster/Noise.h"

#include <cmath>
#include <numbers>

namespace content::landscape {

namespace {

/// A solid measured in pixels, along its own axes.
class Shape {
public:
    // Members are initialised in the order of their declaration: the radius needs the half size,
    // and the lump size needs the radius. The centre seeds the lumps, so a plot in the same place
    // gets the same ones. The solid is held by reference and must outlive the shape.
    Shape(const Solid& solid, const Plot& plot)
        : m_solid(solid)
        , m_scale(plot.scale)
        , m_half{plot.width * plot.scale / 2, plot.depth * plot.scale / 2}
        , m_radius(std::min(m_half.x, m_half.y))
        , m_cos(std::cos(plot.angle))
        , m_sin(std::sin(plot.angle))
        , m_lumpSize(std::max(kSmallestLump, m_radius / 2))
        , m_lumps{static_cast<int>(plot.centre.x * plot.centre.y)}
    {
    }

    /// Half the size of the upright rectangle that holds the shape.
    Point extent() const
    {
        const float margin = 2 + m_solid.rough * m_radius;
        return {std::abs(m_cos) * m_half.x + std::abs(m_sin) * m_half.y + margin,
                std::abs(m_sin) * m_half.x + std::abs(m_cos) * m_half.y + margin};
    }

    // Undoes the turn of Plot::at but not its scale, so the result is in pixels.
    Point local(float dx, float dy) const { return {dx * m_cos + dy * m_sin, dy * m_cos - dx * m_sin}; }

    /// The distance to the outline; negative outside.
    float inside(Point p) const
    {
        const float lumps =
            m_solid.rough > 0 ? m_solid.rough * m_radius * m_lumps.fractal(p.x / m_lumpSize, p.y / m_lumpSize, 2) : 0;
        switch (m_solid.outline) {
        case Outline::Round:
            // This is exact for a circle and an estimate for an ellipse. With half sizes 20 and
            // 10, the point (10, 0) gives 5.
            return lumps + m_radius * (1 - std::hypot(p.x / m_half.x, p.y / m_half.y));
        case Outline::Hull:
            return lumps + std::min(m_half.x * beam(p.y / m_half.y) - std::abs(p.x), m_half.y - std::abs(p.y));
        default:
            return lumps + std::min(m_half.x - std::abs(p.x), m_half.y - std::abs(p.y));
        }
    }

    float height(Point p) const
    {
        constexpr float kBevel = 0.7f;
        constexpr float kRimWidth = 2;
        const float edge = inside(p);
        // The limits run from high to low, so the rim is full up to 1.5 pixels from the edge and
        // gone at 3. The bevel below likewise lowers the outermost pixels by up to 0.7, which
        // gives even a flat top a slope at its edge.
        const float rim = m_solid.rim * smoothstep(kRimWidth + 1, kRimWidth - 0.5f, edge);
        return (m_solid.height + rim + m_solid.rise * roofShare(p, edge)) * m_scale
               - kBevel * smoothstep(1.5f, -0.5f, edge);
    }

    /// The brightness of the stripes, which run down a roof's slope, or else along the plot's depth.
    float stripe(Point p) const
    {
        constexpr float kContrast = 0.08f;
        if (m_solid.stripes <= 0)
            return 1;
        // Brightness that varies along x draws lines along y. A ridge follows the longer side, so
        // the stripes must vary along that side to run down the slope.
        const float across = m_solid.roof == Roof::Flat || m_half.x > m_half.y ? p.x : p.y;
        return 1 + kContrast * std::cos(2 * std::numbers::pi_v<float> * across / m_solid.stripes);
    }

private:
    static constexpr float kSmallestLump = 3.5f;

    /// A hull's share of its full width, from the pointed bow at -1 to the blunt stern at 1.
    static float beam(float along)
    {
        // The width is full from -0.15 to 0.5. At -1 the bow term is 1 and the width 0; at 1 the
        // stern still keeps 0.55.
        const float bow = std::max(0.0f, -along - 0.15f) / 0.85f;
        const float stern = std::max(0.0f, along - 0.5f) / 0.5f;
        return 1 - bow * bow - 0.45f * stern * stern;
    }

    float roofShare(Point p, float edge) const
    {
        const bool ridged = m_solid.roof == Roof::Gable || m_solid.roof == Roof::Barrel;
        // A ridged roof rises from its two long sides alone, which leaves the gable ends upright.
        // The others rise from the whole outline.
        const float fromEaves = ridged ? m_radius - std::abs(m_half.x > m_half.y ? p.y : p.x) : edge;
        // With a radius of 10 and a plateau of 0.5 the roof is at its full height 5 pixels in. The
        // lower limit matters because slopes also sample points just outside the outline, where
        // the square root below would fail.
        const float t = std::max(0.0f, fromEaves / (m_radius * (1 - m_solid.plateau)));
        if (m_solid.roof == Roof::Dome || m_solid.roof == Roof::Barrel)
            return t < 1 ? std::sqrt(t * (2 - t)) : 1;
        return std::min(t, 1.0f);
    }

    const Solid& m_solid;
    float m_scale;
    Point m_half;
    float m_radius;
    float m_cos;
    float m_sin;
    float m_lumpSize;
    Noise m_lumps;
};

} // namespace

Point Plot::at(float x, float y) const
{
    return {centre.x + scale * (x * std::cos(angle) - y * std::sin(angle)),
            centre.y + scale * (x * std::sin(angle) + y * std::cos(angle))};
}

void build(const Solid& solid, const Plot& plot, Relief& relief)
{
    // Layouts pass plots of no size, and the shape divides by its half sizes.
    if (plot.width <= 0 || plot.depth <= 0)
        return;
    const Shape shape(solid, plot);
    const Point extent = shape.extent();
    const bool raised = solid.height > 0 || solid.rise > 0;
    // One sample of the bare ground at the centre keeps the solid level on a hillside. Solids
    // beneath it count only through the plot's base.
    const float floor =
        around(relief.ground, static_cast<int>(plot.centre.x), static_cast<int>(plot.centre.y)) + plot.base;

    const auto buildPixel = [&](int x, int y) {
        const float dx = static_cast<float>(x) + 0.5f - plot.centre.x;
        const float dy = static_cast<float>(y) + 0.5f - plot.centre.y;
        const Point p = shape.local(dx, dy);
        // A pixel centred on a hard outline is half covered. With a soft edge of 3 at scale 1 the
        // divisor is 4, so full coverage begins 3.5 pixels inside.
        const float coverage = std::min(1.0f, (shape.inside(p) + 0.5f) / (1 + solid.soft * plot.scale));
        if (coverage <= 0)
            return;

        const int row = wrapped(y, relief.ground.height());
        if (raised) {
            const float top = floor + shape.height(p);
            // A pixel more than 1 below what stands there is hidden, and its colour is left alone
            // too. A taller solid therefore stays whole when a lower one is built after it.
            if (top < relief.surface(x, row) - 1)
                return;
            // The two samples lie one pixel apart, so their difference is the slope without a
            // division. They are moved along the picture's axes, not the solid's.
            const auto slope = [&](float u, float v) {
                return shape.height(shape.local(dx + u, dy + v)) - shape.height(shape.local(dx - u, dy - v));
            };
            relief.surface(x, row) = mix(relief.surface(x, row), top, coverage);
            relief.slopes(x, row).x = mix(relief.slopes(x, row).x, slope(0.5f, 0), coverage);
            relief.slopes(x, row).y = mix(relief.slopes(x, row).y, slope(0, 0.5f), coverage);
        }
        // The wrapped row is used, so the mottling does not depend on which side of the seam the
        // solid was placed from.
        const float mottle = 1 + solid.grain * (hashUnit(x, row, 0) + hashUnit(x / 3, row / 3, 1) - 1);
        relief.colours(x, row) = over(solid.colour.shaded(shape.stripe(p) * mottle) * coverage, relief.colours(x, row));
        relief.built(x, row) = std::max(relief.built(x, row), coverage);
    };

    const int left = std::max(0, static_cast<int>(plot.centre.x - extent.x));
    const int right = std::min(relief.ground.width() - 1, static_cast<int>(plot.centre.x + extent.x));
    // Rows run past the top and bottom because buildPixel wraps them; columns are cut off at the
    // sides.
    for (int y = static_cast<int>(plot.centre.y - extent.y); y <= static_cast<int>(plot.centre.y + extent.y); ++y) {
        for (int x = left; x <= right; ++x)
            buildPixel(x, y);
    }
}

} // namespace content::landscape
