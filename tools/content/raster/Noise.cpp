/*
 * Makes repeatable noise by hashing whole coordinates with a seed, so nothing is stored between
 * calls. Noise::at blends slopes from the four corners of a unit square; fractal, ridged and
 * billow shape and sum octaves of it through sumOctaves. Noise::cells instead scatters one point
 * in each square and measures the distances to them.
 */
#include "content/raster/Noise.h"

#include "content/raster/Color.h"

#include <cstdint>

namespace content {

namespace {

std::uint32_t hash(int x, int y, int seed)
{
    // Unsigned arithmetic lets negative coordinates and large products wrap around in a defined
    // way.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1u + static_cast<std::uint32_t>(y) * 0x85ebca77u
                         + static_cast<std::uint32_t>(seed) * 0xc2b2ae3du + 0x27d4eb2fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

int wrap(int value, int period)
{
    // The remainder of a negative number is not positive, so the period is added before a second
    // one: -1 with a period of 4 gives 3.
    return period > 0 ? (value % period + period) % period : value;
}

template <typename Shape>
float sumOctaves(Noise noise, float x, float y, int octaves, float gain, Shape shape)
{
    float sum = 0;
    float total = 0;
    float strength = 1;
    // Needs at least one octave, or the final division is 0 / 0. Dividing by the total strength
    // keeps the range the same for any number of octaves.
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * shape(noise.at(x, y));
        total += strength;
        strength *= gain;
        // The shift keeps the octaves' lattices, where each is zero, apart.
        x = 2 * x + 0.37f;
        y = 2 * y + 0.61f;
        // The periods double along with the coordinates, so the sum still repeats after the
        // original period; 0 stays 0.
        noise = {noise.seed + 101, noise.periodX * 2, noise.periodY * 2};
    }
    return sum / total;
}

} // namespace

float hashUnit(int x, int y, int seed)
{
    // A float holds the remaining 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(hash(x, y, seed) >> 8) / (1 << 24);
}

float Noise::at(float x, float y) const
{
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const float u = x - static_cast<float>(column);
    const float v = y - static_cast<float>(row);
    const auto corner = [&](int right, int down) {
        const std::uint32_t bits = hash(wrap(column + right, periodX), wrap(row + down, periodY), seed);
        // Maps 16 bits to the range from -1 to just below 1. Each corner's slope is multiplied by
        // the offset from that corner, which makes the noise zero at whole coordinates.
        const auto slope = [](std::uint32_t half) { return static_cast<float>(half) / 0x8000 - 1; };
        return slope(bits >> 16) * (u - static_cast<float>(right))
               + slope(bits & 0xffff) * (v - static_cast<float>(down));
    };
    // The curve is flat at 0 and 1 in its first and second derivatives, so no creases show between
    // squares.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    constexpr float kToUnitRange = 1.7f;
    return kToUnitRange
           * mix(mix(corner(0, 0), corner(1, 0), fade(u)), mix(corner(0, 1), corner(1, 1), fade(u)), fade(v));
}

float Noise::fractal(float x, float y, int octaves, float gain) const
{
    return sumOctaves(*this, x, y, octaves, gain, [](float value) { return value; });
}

float Noise::ridged(float x, float y, int octaves, float gain) const
{
    return sumOctaves(*this, x, y, octaves, gain, [](float value) {
        // The zero crossings of the noise become crests of 1, and squaring narrows them: a value
        // of 0.5 gives 0.25.
        const float crest = saturate(1 - std::abs(value));
        return crest * crest;
    });
}

float Noise::billow(float x, float y, int octaves, float gain) const
{
    return sumOctaves(*this, x, y, octaves, gain, [](float value) { return saturate(std::abs(value)); });
}

Noise::Cell Noise::cells(float x, float y) const
{
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    Cell found{INFINITY, INFINITY, 0};
    for (int cellY = row - 1; cellY <= row + 1; ++cellY) {
        for (int cellX = column - 1; cellX <= column + 1; ++cellX) {
            // Three seeds in a row give the point's two offsets and its id. Only the hash sees
            // wrapped coordinates; the distances use the unwrapped ones and so stay right across
            // the seam.
            const auto draw = [&](int n) { return hashUnit(wrap(cellX, periodX), wrap(cellY, periodY), seed * 3 + n); };
            const float dx = static_cast<float>(cellX) + draw(0) - x;
            const float dy = static_cast<float>(cellY) + draw(1) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < found.nearest)
                found = {distance, found.nearest, draw(2)};
            else
                found.second = std::min(found.second, distance);
        }
    }
    return found;
}

} // namespace content
