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

struct Function {
    std::size_t arguments;
    std::function<Field(Arguments&, const Scope&)> apply;
    /// Patterns take two more arguments if they are to be read somewhere other than at (x, y).
    bool takesPoint = false;
};

template <typename... Numbers>
Function perPixel(float (*function)(Numbers...))
{
    const auto apply = [function]<std::size_t... n>(Arguments & in, std::index_sequence<n...>)
    {
        in[0].each([&](int x, int y, float& value) { value = function(in[n](x, y)...); });
        return std::move(in[0]);
    };
    return {sizeof...(Numbers),
            [apply](Arguments& in, const Scope&) { return apply(in, std::index_sequence_for<Numbers...>()); }};
}

/// Mountains: each octave of crests grows only on the crests of the one before, which leaves the valleys smooth.
float ridges(const Noise& noise, float u, float v, int octaves)
{
    constexpr float kCarry = 1.7f;
    float sum = 0;
    float weight = 1;
    for (int level = 0; level < octaves; ++level) {
        const auto scale = static_cast<float>(1 << level);
        const Noise octave{noise.seed + 101 * level, 0, noise.periodY << level};
        const float height = weight * octave.ridged(u * scale + 0.37f * scale, v * scale + 0.3f, 1);
        sum += height / (2 * scale);
        weight = std::min(1.0f, kCarry * height);
    }
    return sum;
}

float cellEdge(const Noise& noise, float u, float v, int)
{
    const Noise::Cell cell = noise.cells(u, v);
    return cell.second - cell.nearest;
}

/// A pattern's arguments are the size of its features, its octaves if it has any, and its seed.
Function pattern(std::size_t arguments, float (*read)(const Noise&, float u, float v, int octaves))
{
    const auto apply = [=](Arguments& in, const Scope& scope) {
        const float rows = std::max(1.0f, std::round(scope.period / in[0](0, 0)));
        const float scale = rows / scope.period;
        const Noise noise{static_cast<int>(in[arguments - 1](0, 0)), 0, static_cast<int>(rows)};
        const int octaves = static_cast<int>(in[1](0, 0));
        const Field& xs = in.size() > arguments ? in[arguments] : scope.fields.at("x");
        const Field& ys = in.size() > arguments ? in[arguments + 1] : scope.fields.at("y");
        in[0].each(
            [&](int x, int y, float& value) { value = read(noise, xs(x, y) * scale, ys(x, y) * scale, octaves); });
        return std::move(in[0]);
    };
    return {arguments, apply, true};
}

Field steepness(Arguments& in, const Scope&)
{
    return Field::from(in[0].width(), in[0].height(),
                       [&](int x, int y) { return std::hypot(slopeX(in[0], x, y), slopeY(in[0], x, y)); });
}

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
    {"blur", {2, [](Arguments& in, const Scope&) { return blurredAround(in[0], in[1](0, 0)); }}},
    {"erode", {2, [](Arguments& in, const Scope&) { return eroded(std::move(in[0]), in[1](0, 0)); }}},
};

template <typename Operation>
void combine(Field& left, const Field& right, Operation operation)
{
    std::transform(left.begin(), left.end(), right.begin(), left.begin(), operation);
}

/// Evaluates as it parses, a whole field at a time.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope, std::string_view place)
        : m_rest(text)
        , m_scope(scope)
        , m_place(place)
    {
    }

    Field whole()
    {
        Field value = sum();
        if (!m_rest.empty())
            fail(m_place, "unexpected \"{}\"", m_rest);
        return value;
    }

private:
    Field sum()
    {
        for (Field value = product();;) {
            if (accept('+'))
                combine(value, product(), std::plus());
            else if (accept('-'))
                combine(value, product(), std::minus());
            else
                return value;
        }
    }

    Field product()
    {
        for (Field value = factor();;) {
            if (accept('*'))
                combine(value, factor(), std::multiplies());
            else if (accept('/'))
                combine(value, factor(), std::divides());
            else
                return value;
        }
    }

    Field factor()
    {
        if (accept('-')) {
            Field value = constant(0);
            combine(value, factor(), std::minus());
            return value;
        }
        if (accept('(')) {
            Field value = sum();
            expect(')');
            return value;
        }
        if (!m_rest.empty() && std::isalpha(static_cast<unsigned char>(m_rest.front())))
            return named();

        float number = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc())
            fail(m_place, "expected a value at \"{}\"", m_rest);
        m_rest.remove_prefix(end - m_rest.data());
        return constant(number);
    }

    Field named()
    {
        const std::string_view name(m_rest.begin(),
                                    std::ranges::find_if_not(m_rest, [](unsigned char c) { return std::isalnum(c); }));
        m_rest.remove_prefix(name.size());
        if (accept('('))
            return call(name);
        const auto field = m_scope.fields.find(name);
        if (field == m_scope.fields.end())
            fail(m_place, "there is no field \"{}\"", name);
        return field->second;
    }

    Field call(std::string_view name)
    {
        const auto found = kFunctions.find(name);
        if (found == kFunctions.end())
            fail(m_place, "there is no function \"{}\"", name);
        const Function& function = found->second;

        Arguments arguments;
        do
            arguments.push_back(sum());
        while (accept(','));
        expect(')');
        if (arguments.size() != function.arguments
            && !(function.takesPoint && arguments.size() == function.arguments + 2))
            fail(m_place, "{} takes {} arguments", name, function.arguments);
        return function.apply(arguments, m_scope);
    }

    Field constant(float value) const
    {
        const Field& model = m_scope.fields.at("x");
        return {model.width(), model.height(), value};
    }

    bool accept(char symbol)
    {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n"), m_rest.size()));
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found);
        return found;
    }

    void expect(char symbol)
    {
        if (!accept(symbol))
            fail(m_place, "expected \"{}\" at \"{}\"", symbol, m_rest);
    }

    std::string_view m_rest;
    const Scope& m_scope;
    std::string_view m_place;
};

} // namespace

Scope::Scope(int width, int height, int patternPeriod)
    : period(static_cast<float>(patternPeriod))
{
    fields.emplace("x", Field::from(width, height, [](int x, int) { return static_cast<float>(x); }));
    fields.emplace("y", Field::from(width, height, [](int, int y) { return static_cast<float>(y); }));
}

Field evaluate(std::string_view formula, const Scope& scope, std::string_view place)
{
    return Parser(formula, scope, place).whole();
}

} // namespace content::landscape
