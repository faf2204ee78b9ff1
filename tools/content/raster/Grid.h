#pragma once

#include "content/raster/Color.h"

namespace content {

/// A rectangle of cells, x to the right and y downwards.
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, T value = {})
        : m_width(width)
        , m_height(height)
        , m_cells(static_cast<std::size_t>(width) * height, value)
    {
    }

    /// A grid whose cell (x, y) is `cell(x, y)`.
    template <typename Function>
    static Grid from(int width, int height, Function cell)
    {
        Grid grid(width, height);
        grid.each([&](int x, int y, T& value) { value = cell(x, y); });
        return grid;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_cells.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    T& operator()(int x, int y) { return m_cells[static_cast<std::size_t>(y) * m_width + x]; }
    const T& operator()(int x, int y) const { return m_cells[static_cast<std::size_t>(y) * m_width + x]; }

    /// Three ways to read beyond the edges: nothing, the nearest cell, and the grid repeated.
    T orZero(int x, int y) const { return contains(x, y) ? (*this)(x, y) : T{}; }
    T clamped(int x, int y) const { return (*this)(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1)); }
    T wrapped(int x, int y) const
    {
        return (*this)((x % m_width + m_width) % m_width, (y % m_height + m_height) % m_height);
    }

    /// Interpolates between cells, which lie at whole coordinates; the edges are clamped.
    T sample(float x, float y) const
    {
        const float left = std::floor(x);
        const float top = std::floor(y);
        const int column = static_cast<int>(left);
        const int row = static_cast<int>(top);
        return mix(mix(clamped(column, row), clamped(column + 1, row), x - left),
                   mix(clamped(column, row + 1), clamped(column + 1, row + 1), x - left), y - top);
    }

    /// Calls `visit(x, y, cell)` for every cell.
    template <typename Function>
    void each(Function visit)
    {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x)
                visit(x, y, (*this)(x, y));
        }
    }

    /// A copy of a part, which may reach beyond the edges.
    Grid cropped(int left, int top, int width, int height) const
    {
        Grid part(width, height);
        const int first = std::max(left, 0);
        const int count = std::min(left + width, m_width) - first;
        for (int y = std::max(top, 0); count > 0 && y < std::min(top + height, m_height); ++y)
            std::copy_n(&(*this)(first, y), count, &part(first - left, y - top));
        return part;
    }

    auto begin() { return m_cells.begin(); }
    auto end() { return m_cells.end(); }
    auto begin() const { return m_cells.begin(); }
    auto end() const { return m_cells.end(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<T> m_cells;
};

using Image = Grid<Rgba>;
/// Heights, masks and distances.
using Field = Grid<float>;

} // namespace content
