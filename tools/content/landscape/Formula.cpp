/*
 * Evaluates a text formula for whole fields at once. evaluate hands the caller's fields and period
 * to a Formula, and the shared parser asks that for numbers, named fields, operators and calls.
 * Each of these yields a field as large as "x", and calls are looked up in kFunctions.
 * Intermediate fields are passed by value and overwritten with results, so the caller's fields
 * stay as they were. An Error raised on the way is raised again with the place of the formula.
 */
#include "content/landscape/Formula.h"

#include "content/core/Error.h"
#include "content/raster/Noise.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <numbers>

namespace content::landscape {

namespace {

using Arguments = std::vector<Field>;

/// What a function may read besides its arguments.
struct Canvas {
    // Borrowed from the caller of evaluate, so a Canvas must not outlive that call.
    const Fields& fields;
    float period;

    // The result of find is dereferenced unchecked, so the fields must hold "x" and "y".
    const Field& coordinate(std::string_view name) const { return *fields.find(name); }
};

struct Function {
    std::size_t arguments;
    std::function<Field(Arguments&, const Canvas&)> apply;
    /// Patterns take two more arguments if they are to be read somewhere other than at (x, y).
    bool takesPoint = false;
};

// Lifts a function of plain floats to fields; its parameter count becomes the number of arguments
// that call insists on.
template <typename... Numbers>
Function perPixel(float (*function)(Numbers...))
{
    const auto apply = [function]<std::size_t... n>(Arguments & in, std::index_sequence<n...>)
    {
        // The result can overwrite the first argument because each pixel reads only its own
        // position, and reads it before the assignment.
        in[0].each([&](int x, int y, float& value) { value = function(in[n](x, y)...); });
        return std::move(in[0]);
    };
    return {sizeof...(Numbers),
            [apply](Arguments& in, const Canvas&) { return apply(in, std::index_sequence_for<Numbers...>()); }};
}

/// Mountains: each octave of crests grows only on the crests of the one before, which leaves the valleys smooth.
float ridges(const Noise& noise, float u, float v, int octaves)
{
    // A crest of height 0.1 lets the next octave grow to 0.17 of its strength; from about 0.59
    // upwards it grows in full.
    constexpr float kCarry = 1.7f;
    float sum = 0;
    float weight = 1;
    for (int level = 0; level < octaves; ++level) {
        const auto scale = static_cast<float>(1 << level);
        // The period doubles along with the scale, so that every octave repeats at the same place:
        // at level 2, v is multiplied by 4 and a period of 3 becomes 12.
        const Noise octave{noise.seed + 101 * level, 0, noise.periodY << level};
        const float height = weight * octave.ridged(u * scale + 0.37f * scale, v * scale + 0.3f, 1);
        sum += height / (2 * scale);
        weight = std::min(1.0f, kCarry * height);
    }
    return sum;
}

// Zero on the border between two cells, where both points are equally near. The unused parameter
// is there to fit the signature that pattern expects.
float cellEdge(const Noise& noise, float u, float v, int)
{
    const Noise::Cell cell = noise.cells(u, v);
    return cell.second - cell.nearest;
}

/// A pattern's arguments are the size of its features, its octaves if it has any, and its seed.
Function pattern(std::size_t arguments, float (*read)(const Noise&, float u, float v, int octaves))
{
    const auto apply = [=](Arguments& in, const Canvas& canvas) {
        // A whole number of features must fit the period, or the pattern would not join. With a
        // period of 1000 and a size of 300, 3.33 rounds to 3 rows, so features are really 333
        // pixels. Size, octaves and seed are read at pixel (0, 0) only, so they should be
        // constants.
        const float rows = std::max(1.0f, std::round(canvas.period / in[0](0, 0)));
        const float scale = rows / canvas.period;
        const Noise noise{static_cast<int>(in[arguments - 1](0, 0)), 0, static_cast<int>(rows)};
        // In a pattern of two arguments this is the seed, which its reader ignores.
        const int octaves = static_cast<int>(in[1](0, 0));
        // The optional point follows the regular arguments: noise with five arguments finds it in
        // in[3] and in[4].
        const Field& xs = in.size() > arguments ? in[arguments] : canvas.coordinate("x");
        const Field& ys = in.size() > arguments ? in[arguments + 1] : canvas.coordinate("y");
        in[0].each(
            [&](int x, int y, float& value) { value = read(noise, xs(x, y) * scale, ys(x, y) * scale, octaves); });
        return std::move(in[0]);
    };
    return {arguments, apply, true};
}

// A slope depends on neighbouring pixels, so the result goes to a new field instead of overwriting
// the one still being read.
Field steepness(Arguments& in, const Canvas&)
{
    return Field::from(in[0].width(), in[0].height(),
                       [&](int x, int y) { return std::hypot(slopeX(in[0], x, y), slopeY(in[0], x, y)); });
}

// The unary plus turns a lambda into a function pointer, from which perPixel can deduce the
// parameters. "pow" lifts negative bases to 0, as a fractional power of them would be NaN. "blur"
// and "erode" take their second argument from pixel (0, 0), as one number for the whole field.
const std::map<std::string_view, Function> kFunctions = {
    {"abs", perPixel(+[](float v) { return std::abs(v); })},
    {"frac", perPixel(+[](float v) { return v - std::floor(v); })},
    {"wave", perPixel(+[](float turns) { return std::sin(2 * std::numbers::pi_v<float> * turns); })},
    {"min", perPixel(+[](float a, float b) { return std::min(a, b); })},
    {"max", perPixel(+[](float a, float b) { return std::max(a, b); })},
    {"pow", perPixel(+[](float v, float power) { return std::pow(std::max(v, 0.0f), power); })},
    {"length", perPixel(+[](float x, float y) { return std::sqrt(x * x + y * y); })},
    {"mix", perPixel(mix<float>)},
    {"smooth", perPixel(smoothstep)},
    {"noise",
     pattern(3, [](const Noise& noise, float u, float v, int octaves) { return noise.fractal(u, v, octaves); })},
    {"billow",
     pattern(3, [](const Noise& noise, float u, float v, int octaves) { return noise.billow(u, v, octaves); })},
    {"ridges", pattern(3, ridges)},
    {"cellEdge", pattern(2, cellEdge)},
    {"cellId", pattern(2, [](const Noise& noise, float u, float v, int) { return noise.cells(u, v).id; })},
    {"slope", {1, steepness}},
    {"blur", {2, [](Arguments& in, const Canvas&) { return blurredAround(in[0], in[1](0, 0)); }}},
    {"erode", {2, [](Arguments& in, const Canvas&) { return eroded(std::move(in[0]), in[1](0, 0)); }}},
};

// Both fields must have the same size, since std::transform checks only the length of the left
// one.
template <typename Operation>
Field combined(Field left, const Field& right, Operation operation)
{
    std::transform(left.begin(), left.end(), right.begin(), left.begin(), operation);
    return left;
}

// The number is the precedence: "2 + 3 * 4" is 14. Dividing by a pixel that holds 0 raises no
// Error.
constexpr Operator<Field> kOperators[] = {
    {"+", 1, [](Field a, const Field& b) { return combined(std::move(a), b, std::plus()); }},
    {"-", 1, [](Field a, const Field& b) { return combined(std::move(a), b, std::minus()); }},
    {"*", 2, [](Field a, const Field& b) { return combined(std::move(a), b, std::multiplies()); }},
    {"/", 2, [](Field a, const Field& b) { return combined(std::move(a), b, std::divides()); }},
};

/// Whole fields, a pixel at a time: a number stands for a field that holds it everywhere.
class Formula {
public:
    using Value = Field;

    explicit Formula(Canvas canvas)
        : m_canvas(canvas)
    {
    }

    std::span<const Operator<Field>> operators() const { return kOperators; }

    /// A number; a word that starts with a letter, such as "inf", names a field or a function.
    std::optional<Field> literal(std::string_view word) const
    {
        // std::from_chars would accept "inf" and "nan", so letters are ruled out first. The word
        // must not be empty.
        if (std::isalpha(static_cast<unsigned char>(word.front())))
            return std::nullopt;
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up: "3px" stops after the 3 and is no number. One too
        // large for a float is refused too.
        if (error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        return constant(number);
    }

    /// A number may carry a signed exponent, such as "2.5e-1"; a word that starts with a letter is none.
    std::size_t numberLength(std::string_view rest) const
    {
        if (rest.empty() || std::isalpha(static_cast<unsigned char>(rest.front())))
            return 0;
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // For "2.5e-1*x" this is 6, which keeps the minus sign from being taken for a subtraction.
        return error == std::errc() ? static_cast<std::size_t>(end - rest.data()) : 0;
    }

    Field named(std::string_view name) const
    {
        // Returns a copy, because operators and functions overwrite what they are given.
        if (const Field* field = m_canvas.fields.find(name))
            return *field;
        throw Error(fmt::format("there is no field \"{}\"", name));
    }

    Field call(std::string_view name, Arguments arguments) const
    {
        const auto found = kFunctions.find(name);
        if (found == kFunctions.end())
            throw Error(fmt::format("there is no function \"{}\"", name));
        const Function& function = found->second;
        // The functions index their arguments unchecked and rely on this test. A pattern of three
        // arguments accepts three or five.
        if (arguments.size() != function.arguments
            && !(function.takesPoint && arguments.size() == function.arguments + 2))
            throw Error(fmt::format("{} takes {} arguments", name, function.arguments));
        return function.apply(arguments, m_canvas);
    }

    // Subtracting from zero, rather than flipping the sign, keeps -0 out of the fields.
    Field negative(Field value) const { return combined(constant(0), value, std::minus()); }

private:
    Field constant(float value) const
    {
        const Field& model = m_canvas.coordinate("x");
        return {model.width(), model.height(), value};
    }

    Canvas m_canvas;
};

} // namespace

Fields coordinates(int width, int height)
{
    Fields fields;
    fields.set("x", Field::from(width, height, [](int x, int) { return static_cast<float>(x); }));
    fields.set("y", Field::from(width, height, [](int, int y) { return static_cast<float>(y); }));
    return fields;
}

Field evaluate(std::string_view formula, const Fields& fields, float period, std::string_view place)
{
    try {
        return content::evaluate(formula, Formula({fields, period}));
    } catch (const Error& error) {
        fail(place, "{}", error.what());
    }
}

} // namespace content::landscape
