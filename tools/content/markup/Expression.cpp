#include "content/markup/Expression.h"

#include "content/core/Error.h"

#include <cctype>

namespace content {

namespace {

using Operand = const Value&;

Value truth(bool value)
{
    return value ? 1.0 : 0.0;
}

bool same(Operand a, Operand b)
{
    return a.isNumber() && b.isNumber() ? a.number() == b.number() : a.text() == b.text();
}

struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(Operand, Operand);
};

// There is no "<", which XML does not allow in an attribute.
constexpr Operator kOperators[] = {
    {"or", 1, [](Operand a, Operand b) { return truth(a.isTrue() || b.isTrue()); }},
    {"and", 2, [](Operand a, Operand b) { return truth(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](Operand a, Operand b) { return truth(same(a, b)); }},
    {"!=", 3, [](Operand a, Operand b) { return truth(!same(a, b)); }},
    {">=", 3, [](Operand a, Operand b) { return truth(a.number() >= b.number()); }},
    {">", 3, [](Operand a, Operand b) { return truth(a.number() > b.number()); }},
    {"le", 3, [](Operand a, Operand b) { return truth(a.number() <= b.number()); }},
    {"lt", 3, [](Operand a, Operand b) { return truth(a.number() < b.number()); }},
    {"+", 4, [](Operand a, Operand b) { return Value(a.number() + b.number()); }},
    {"-", 4, [](Operand a, Operand b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](Operand a, Operand b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](Operand a, Operand b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](Operand a, Operand b) { return Value(a.number() - b.number() * std::floor(a.number() / b.number())); }},
};

/// Evaluates while it reads.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope)
        : m_rest(text)
        , m_scope(scope)
    {
    }

    Value whole()
    {
        Value value = conditional();
        if (!m_rest.empty())
            throw Error(fmt::format("unexpected \"{}\"", m_rest));
        return value;
    }

private:
    Value conditional()
    {
        Value condition = binary(1);
        if (!accept("?"))
            return condition;
        Value ifTrue = conditional();
        expect(":");
        Value ifFalse = conditional();
        return condition.isTrue() ? ifTrue : ifFalse;
    }

    Value binary(int lowestPrecedence)
    {
        Value left = operand();
        while (true) {
            const auto next = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
                return candidate.precedence >= lowestPrecedence && accept(candidate.symbol);
            });
            if (next == std::end(kOperators))
                return left;
            left = next->apply(left, binary(next->precedence + 1));
        }
    }

    Value operand()
    {
        if (accept("-"))
            return -operand().number();
        if (accept("!"))
            return truth(!operand().isTrue());
        if (accept("(")) {
            Value value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text(take(m_rest.find('\'')));
            expect("'");
            return text;
        }

        const std::string_view token = word();
        if (token.starts_with('#') || parseNumber(token))
            return std::string(token);
        if (accept("("))
            return callFunction(token, arguments());
        if (const std::string* value = m_scope.find(token))
            return *value;
        throw Error(fmt::format("\"{}\" is not defined", token));
    }

    std::vector<Value> arguments()
    {
        std::vector<Value> values;
        do
            values.push_back(conditional());
        while (accept(","));
        expect(")");
        return values;
    }

    std::string_view word()
    {
        const auto end = std::ranges::find_if_not(
            m_rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (end == m_rest.begin())
            throw Error(fmt::format("a value is missing before \"{}\"", m_rest));
        return take(end - m_rest.begin());
    }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view symbol)
    {
        take(m_rest.find_first_not_of(" \t\n"));
        return m_rest.starts_with(symbol) && !take(symbol.size()).empty();
    }

    void expect(std::string_view symbol)
    {
        if (!accept(symbol))
            throw Error(fmt::format("\"{}\" is missing", symbol));
    }

    std::string_view m_rest;
    const Scope& m_scope;
};

} // namespace

const std::string* Scope::find(std::string_view name) const
{
    for (auto variable = m_variables.rbegin(); variable != m_variables.rend(); ++variable) {
        if (variable->name == name)
            return &variable->value;
    }
    return m_outer ? m_outer->find(name) : nullptr;
}

Value evaluate(std::string_view expression, const Scope& scope)
{
    return Evaluator(expression, scope).whole();
}

std::string interpolate(std::string_view text, const Scope& scope)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const std::size_t close = text.find('}');
        if (close == text.npos)
            throw Error("\"}\" is missing");
        result += evaluate(text.substr(0, close), scope).text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace content
