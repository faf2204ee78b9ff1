#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846F;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180.0F);
}
constexpr float toDegrees(float radians)
{
    return radians * (180.0F / kPi);
}

/// A point or a vector in design pixels; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <typename X, typename Y>
    constexpr Vec2(X xValue, Y yValue)
        : x(static_cast<float>(xValue))
        , y(static_cast<float>(yValue))
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The zero vector stays zero.
    Vec2 normalized() const
    {
        const float size = length();
        return size > 0 ? *this / size : Vec2();
    }
};

inline constexpr Vec2 kAnchorCentre{0.5F, 0.5F};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <typename W, typename H>
    constexpr Size(W widthValue, H heightValue)
        : width(static_cast<float>(widthValue))
        , height(static_cast<float>(heightValue))
    {
    }

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// On screen (x, y) is the lower left corner; in a picture it is the upper left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <typename X, typename Y, typename W, typename H>
    constexpr Rect(X xValue, Y yValue, W widthValue, H heightValue)
        : x(static_cast<float>(xValue))
        , y(static_cast<float>(yValue))
        , width(static_cast<float>(widthValue))
        , height(static_cast<float>(heightValue))
    {
    }
    constexpr Rect(Vec2 corner, Size extent)
        : Rect(corner.x, corner.y, extent.width, extent.height)
    {
    }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps a point to xAxis * x + yAxis * y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// A transform that flattens the plane has no inverse: the result then maps everything far away.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// A colour with straight, not premultiplied, alpha.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

constexpr Color4 withAlpha(Color color, std::uint8_t alpha)
{
    return {color.r, color.g, color.b, alpha};
}

} // namespace engine
