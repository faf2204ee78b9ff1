/*
 * Works out expressions and the texts that hold them. interpolate cuts a text at its braces and
 * passes each piece between them to evaluate, which runs the shared expression parser with Markup
 * as its language. Markup supplies the operators, literals, variables and functions, and Value
 * does the conversions between number and text. Errors from here carry no place; the caller has to
 * add it.
 */
#include "content/markup/Expression.h"

#include "content/core/Error.h"

#include <cmath>

namespace content {

namespace {

using Operand = const Value&;

Value truth(bool value)
{
    return value ? 1.0 : 0.0;
}

// Two texts that both read as numbers are compared as numbers, so "1.0" equals "1"; otherwise the
// spelling decides.
bool same(Operand a, Operand b)
{
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

// There is no "<", which XML does not allow in an attribute.
constexpr Operator<Value> kOperators[] = {
    {"or", 1, [](Value a, Operand b) { return truth(a.isTrue() || b.isTrue()); }},
    {"and", 2, [](Value a, Operand b) { return truth(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](Value a, Operand b) { return truth(same(a, b)); }},
    {"!=", 3, [](Value a, Operand b) { return truth(!same(a, b)); }},
    {">=", 3, [](Value a, Operand b) { return truth(a.number() >= b.number()); }},
    {">", 3, [](Value a, Operand b) { return truth(a.number() > b.number()); }},
    {"le", 3, [](Value a, Operand b) { return truth(a.number() <= b.number()); }},
    {"lt", 3, [](Value a, Operand b) { return truth(a.number() < b.number()); }},
    {"+", 4, [](Value a, Operand b) { return Value(a.number() + b.number()); }},
    {"-", 4, [](Value a, Operand b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](Value a, Operand b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](Value a, Operand b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](Value a, Operand b) { return Value(a.number() - b.number() * std::floor(a.number() / b.number())); }},
};

/// Numbers and texts; a number or a colour such as "#f80" stands for itself, and any other word names a variable.
class Markup {
public:
    using Value = content::Value;

    explicit Markup(const Variables& variables)
        : m_variables(variables)
    {
    }

    std::span<const Operator<Value>> operators() const { return kOperators; }

    std::optional<Value> literal(std::string_view word) const
    {
        // The word stays a text instead of becoming a double, which keeps the spelling of "007" or
        // "#f80" until a conversion is asked for.
        if (word.starts_with('#') || parseNumber(word))
            return std::string(word);
        return std::nullopt;
    }

    Value named(std::string_view name) const
    {
        if (const std::string* value = m_variables.find(name))
            return *value;
        throw Error(fmt::format("\"{}\" is not defined", name));
    }

    Value call(std::string_view name, const std::vector<Value>& arguments) const
    {
        return callFunction(name, arguments);
    }

    Value negative(Operand value) const { return -value.number(); }
    Value inverse(Operand value) const { return truth(!value.isTrue()); }
    Value text(std::string text) const { return text; }
    bool isTrue(Operand value) const { return value.isTrue(); }

private:
    // Held by reference, so the variables must outlive the parse.
    const Variables& m_variables;
};

} // namespace

Value evaluate(std::string_view expression, const Variables& variables)
{
    return evaluate(expression, Markup(variables));
}

std::string interpolate(std::string_view text, const Variables& variables)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        // "a{{b" gives "a{b". The second brace is dropped here, so it cannot open an expression.
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first "}" ends the expression, so an expression cannot contain one. Outside an
        // expression a "}" is copied as it stands.
        const std::size_t close = text.find('}');
        if (close == text.npos)
            throw Error("\"}\" is missing");
        // The value goes straight to the result and is not searched for braces again.
        result += evaluate(text.substr(0, close), variables).text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace content
