/*
 * Blurs, shrinks and measures grids. The blur and the distance transform work along the rows only
 * and swap the axes as they write, so an even number of passes covers both directions and restores
 * the orientation. The balloon heights come from a solver that takes its starting values from its
 * own result at half the size.
 */
#include "content/raster/Filters.h"

namespace content {

namespace {

/// Averages along the rows, over a window with fractional ends, and swaps the axes.
template <typename T>
Grid<T> boxBlurTransposed(const Grid<T>& grid, float radius)
{
    // A radius of 1.25 takes three whole cells and a quarter of the cell at either end, so the
    // weight is 1 / 3.5. The grid must not be empty, or the clamp below would have no valid range;
    // blurred returns early for that.
    const int whole = static_cast<int>(radius);
    const float fringe = radius - static_cast<float>(whole);
    const float weight = 1 / (2 * radius + 1);
    const int last = grid.width() - 1;
    Grid<T> result(grid.height(), grid.width());
    for (int y = 0; y < grid.height(); ++y) {
        const auto cell = [&](int x) { return grid(std::clamp(x, 0, last), y); };
        T sum{};
        for (int x = -whole; x <= whole; ++x)
            sum += cell(x);
        for (int x = 0; x <= last; ++x) {
            const T next = cell(x + whole + 1);
            result(y, x) = (sum + (cell(x - whole - 1) + next) * fringe) * weight;
            // Sliding the window by one cell in and one cell out keeps the cost independent of the
            // radius.
            sum += next - cell(x - whole);
        }
    }
    return result;
}

/// Turns squared distances across the rows into squared distances in the plane, and swaps the axes.
Field spreadDistancesTransposed(const Field& squared)
{
    Field result(squared.height(), squared.width());
    std::vector<int> apexes;
    std::vector<float> starts;
    for (int y = 0; y < squared.height(); ++y) {
        // Each cell stands for a parabola with its apex at that cell, and the result is the lowest
        // parabola at each position. Adding x * x makes the crossing of two parabolas a plain
        // quotient: apexes at 0 and 4 with equal values cross at 16 / 8 = 2.
        const auto lifted = [&](int x) { return squared(x, y) + static_cast<float>(x * x); };
        apexes.assign(1, 0);
        // No crossing lies at or below minus infinity, so the first entry is never popped and
        // back() stays valid.
        starts.assign(1, -INFINITY);
        for (int x = 1; x < squared.width(); ++x) {
            const auto crossing = [&] {
                return (lifted(x) - lifted(apexes.back())) / static_cast<float>(2 * (x - apexes.back()));
            };
            // A parabola that is overtaken before its own stretch begins is nowhere the lowest.
            while (crossing() <= starts.back()) {
                apexes.pop_back();
                starts.pop_back();
            }
            starts.push_back(crossing());
            apexes.push_back(x);
        }
        std::size_t nearest = 0;
        for (int x = 0; x < squared.width(); ++x) {
            while (nearest + 1 < starts.size() && starts[nearest + 1] < static_cast<float>(x))
                ++nearest;
            const int offset = x - apexes[nearest];
            result(y, x) = squared(apexes[nearest], y) + static_cast<float>(offset * offset);
        }
    }
    return result;
}

/// Solves ∇²u = −2 inside the shape, starting from the solution at half the size.
Field membrane(const Field& shape)
{
    constexpr int kSmallest = 8;
    constexpr int kSweeps = 16;
    constexpr float kOverRelaxation = 1.6f;

    // An empty border gives every cell of the shape four neighbours.
    const Field coverage = shape.cropped(-1, -1, shape.width() + 2, shape.height() + 2);
    Field u(coverage.width(), coverage.height());
    if (std::min(shape.width(), shape.height()) > kSmallest) {
        const Field coarse = membrane(shrunk(shape, 2));
        u.each([&](int x, int y, float& value) {
            // Heights grow with the square of the size, hence the 4. The offset lines up cell
            // centres and allows for the border: column 1 here is cell 0 of the shape, which lies
            // at -0.25 in the coarse grid.
            if (coverage(x, y) > 0)
                value = 4 * coverage(x, y) * coarse.sample(0.5f * x - 0.75f, 0.5f * y - 0.75f);
        });
    }
    // Alternating between the squares of a chessboard leaves no cell waiting for the one before it.
    for (int half = 0; half < 2 * kSweeps; ++half) {
        for (int y = 1; y + 1 < u.height(); ++y) {
            for (int x = 1 + (y + half) % 2; x + 1 < u.width(); x += 2) {
                const float around = u(x - 1, y) + u(x + 1, y) + u(x, y - 1) + u(x, y + 1);
                // The equation asks that the four neighbours less four times the cell be -2, so
                // the target is (around + 2) / 4. The squared coverage holds thin edges down, and
                // over-relaxation steps past the target: from 1 towards 2 it lands on 2.6.
                u(x, y) = mix(u(x, y), coverage(x, y) * coverage(x, y) * (around + 2) / 4, kOverRelaxation);
            }
        }
    }
    return u.cropped(1, 1, shape.width(), shape.height());
}

} // namespace

Field alphaOf(const Image& image)
{
    return Field::from(image.width(), image.height(), [&](int x, int y) { return image(x, y).a; });
}

template <typename T>
Grid<T> blurred(Grid<T> grid, float sigma)
{
    if (sigma <= 0 || grid.empty())
        return grid;
    // Three box blurs along each axis come close to a Gaussian.
    const float radius = (std::sqrt(4 * sigma * sigma + 1) - 1) / 2;
    for (int pass = 0; pass < 6; ++pass)
        grid = boxBlurTransposed(grid, radius);
    return grid;
}

template <typename T>
Grid<T> shrunk(const Grid<T>& grid, int factor)
{
    // Blocks cut off by the right or bottom edge get the same weight, as if the missing cells were
    // zero.
    const float weight = 1.0f / static_cast<float>(factor * factor);
    Grid<T> result((grid.width() + factor - 1) / factor, (grid.height() + factor - 1) / factor);
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x)
            result(x / factor, y / factor) += grid(x, y) * weight;
    }
    return result;
}

// The templates are defined here and not in the header, so another cell type or use elsewhere
// needs its own line.
template Field blurred(Field, float);
template Image blurred(Image, float);
template Field shrunk(const Field&, int);
template Image shrunk(const Image&, int);

Field distanceInside(const Field& coverage)
{
    // Finite on purpose: the difference of two infinities in the crossing would not be a number. A
    // grid without any edge ends up at the root of this, about 3162.
    constexpr float kFar = 1e7f;
    const Field seeds = Field::from(coverage.width(), coverage.height(), [&](int x, int y) {
        const float covered = saturate(coverage(x, y));
        // A partly covered cell is as far from the edge as it is covered: 0.5 seeds 0.25, and a
        // full cell beside it gets the root of 1.25.
        return covered > 0.99f ? kFar : covered * covered;
    });
    Field distance = spreadDistancesTransposed(spreadDistancesTransposed(seeds));
    for (float& value : distance)
        value = std::sqrt(value);
    return distance;
}

Field inflated(const Field& coverage)
{
    Field height = membrane(coverage);
    // Across a long strip of half width 5 the solution is 25 - x * x, so its root is a half
    // circle: 5 in the middle and 4 at x = 3.
    for (float& value : height)
        value = std::sqrt(std::max(value, 0.0f));
    return height;
}

} // namespace content
