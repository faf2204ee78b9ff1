/*
 * Converts values between number, text and colour, and applies the functions of expressions.
 * callFunction finds the entry in a table and checks the number of arguments; the entries then
 * index their arguments without further checks. A result stays a double with full precision until
 * text() rounds it.
 */
#include "content/markup/Value.h"

#include "content/core/Error.h"
#include "content/markup/Element.h"
#include "content/raster/Noise.h"
#include "content/text/Typeface.h"

#include <numbers>

namespace content {

namespace {

using Arguments = const std::vector<Value>&;

// Multiplying turns degrees into radians, dividing turns them back; expressions use degrees
// throughout.
constexpr double kDegree = std::numbers::pi / 180;

// The first argument decides between numbers and colours. mix(10, 20, 0.25) is 12.5.
Value mixValues(Arguments a)
{
    const double share = a[2].number();
    if (a[0].isNumber())
        return std::lerp(a[0].number(), a[1].number(), share);
    return formatColor(mix(a[0].color(), a[1].color(), static_cast<float>(share)));
}

Value pick(Arguments a)
{
    const long count = std::ssize(a) - 1;
    // The index is rounded and wraps round. The remainder of a negative number is negative in C++,
    // so the count is added and the remainder taken again: with three choices, -1 becomes 2, the
    // last one. The table's minimum of two arguments keeps the count from being 0.
    return a[1 + (std::lround(a[0].number()) % count + count) % count];
}

Value random(Arguments a)
{
    const auto seed = [&](std::size_t index) {
        // Scaling by 16 lets fractions count: 0.25 and 0.5 give the seeds 4 and 8, but 0.25 and
        // 0.26 both give 4. A missing argument is 0, so rand(1) and rand(1, 0) use the same seeds.
        return index < a.size() ? static_cast<int>(a[index].number() * 16) : 0;
    };
    return hashUnit(seed(0), seed(1), seed(2));
}

struct Function {
    std::string_view name;
    // The least number needed; more are accepted, which "pick" and "rand" make use of.
    std::size_t arguments;
    Value (*apply)(Arguments);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number() * kDegree); }},
    {"atan2", 2, [](Arguments a) -> Value { return std::atan2(a[0].number(), a[1].number()) / kDegree; }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"min", 2, [](Arguments a) -> Value { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Value { return std::max(a[0].number(), a[1].number()); }},
    {"clamp", 3, [](Arguments a) -> Value { return std::min(std::max(a[0].number(), a[1].number()), a[2].number()); }},
    {"mix", 3, mixValues},
    {"pick", 2, pick},
    {"rand", 1, random},
    {"pad", 2, [](Arguments a) -> Value { return fmt::format("{:0>{}}", a[0].text(), std::lround(a[1].number())); }},
    {"length", 1,
     [](Arguments a) -> Value { return static_cast<double>(splitCharacters(a[0].text(), "length").size()); }},
    {"shade", 2,
     [](Arguments a) -> Value { return formatColor(a[0].color().shaded(static_cast<float>(a[1].number()))); }},
    {"alpha", 2,
     [](Arguments a) -> Value {
         // A factor of 0 or below is raised to 0.0001.
         return formatColor(a[0].color() * std::max(static_cast<float>(a[1].number()), 1e-4f));
     }},
};

} // namespace

// A text that reads as a number counts as one, so the text "0" is false in isTrue().
bool Value::isNumber() const
{
    return std::holds_alternative<double>(m_value) || parseNumber(std::get<std::string>(m_value));
}

double Value::number() const
{
    if (const double* value = std::get_if<double>(&m_value))
        return *value;
    if (const std::optional<double> value = parseNumber(std::get<std::string>(m_value)))
        return *value;
    throw Error(fmt::format("\"{}\" is not a number", text()));
}

std::string Value::text() const
{
    if (const std::string* value = std::get_if<std::string>(&m_value))
        return *value;
    // A division by 0 passes through the arithmetic and is reported here, when the result is
    // written out.
    if (!std::isfinite(number()))
        throw Error("the result is not a finite number");
    // Four decimals hide the noise of binary fractions: 0.1 + 0.2 gives "0.3" and 1 / 3 gives
    // "0.3333".
    constexpr double kPrecision = 1e4;
    // Adding zero turns −0 into 0.
    return fmt::format("{}", std::round(number() * kPrecision) / kPrecision + 0.0);
}

Rgba Value::color() const
{
    if (const std::optional<Rgba> value = parseColor(text()))
        return *value;
    throw Error(fmt::format("\"{}\" is not a colour", text()));
}

Value callFunction(std::string_view name, const std::vector<Value>& arguments)
{
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        throw Error(fmt::format("there is no function \"{}\"", name));
    // Must come before the call, since the entries read their arguments by index.
    if (arguments.size() < function->arguments)
        throw Error(fmt::format("{} takes {} arguments", name, function->arguments));
    return function->apply(arguments);
}

} // namespace content
