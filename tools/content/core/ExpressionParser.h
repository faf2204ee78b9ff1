#pragma once

#include "content/core/Error.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace content {

/// Named values, over those of the enclosing scope, which must outlive this one.
template <typename T>
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr)
        : m_outer(outer)
    {
    }

    /// Gives `name` a value, replacing the one it has in this scope. The reference lasts as long as the scope.
    T& set(std::string name, T value)
    {
        return m_values.insert_or_assign(std::move(name), std::move(value)).first->second;
    }

    /// The innermost value of `name`, or null.
    const T* find(std::string_view name) const
    {
        if (const auto value = m_values.find(name); value != m_values.end())
            return &value->second;
        return m_outer ? m_outer->find(name) : nullptr;
    }

private:
    const Scope* m_outer;
    std::map<std::string, T, std::less<>> m_values;
};

/// A binary operator; the higher the precedence, the tighter it binds. Operators of one precedence go left to right.
template <typename T>
struct Operator {
    std::string_view symbol;
    int precedence;
    T (*apply)(T left, const T& right);
};

/// What a language of expressions over values of type `Value` must offer the parser:
///   std::span<const Operator<Value>> operators() const, tried in their order;
///   std::optional<Value> literal(std::string_view word) const, for a word that stands for itself, such as a number;
///   Value named(std::string_view name) const and Value call(std::string_view name, std::vector<Value>) const;
///   Value negative(Value) const, for "-x".
/// It may also offer Value text(std::string) for 'quoted text', Value inverse(Value) for "!x", and
/// bool isTrue(const Value&) for "condition ? a : b", whose branches are both worked out, and
/// std::size_t numberLength(std::string_view rest) for numbers that a word cannot hold, such as "1e-3": the length
/// of the number that `rest` starts with, or 0 where it starts with none.
/// Each of these throws Error on a fault; so does the parser, without naming a place.
template <typename Language>
concept ExpressionLanguage = requires(const Language& language, typename Language::Value value, std::string_view word,
                                      std::vector<typename Language::Value> arguments)
{
    {
        language.operators()
        } -> std::convertible_to<std::span<const Operator<typename Language::Value>>>;
    {
        language.literal(word)
        } -> std::same_as<std::optional<typename Language::Value>>;
    {
        language.named(word)
        } -> std::same_as<typename Language::Value>;
    {
        language.call(word, std::move(arguments))
        } -> std::same_as<typename Language::Value>;
    {
        language.negative(std::move(value))
        } -> std::same_as<typename Language::Value>;
};

namespace expression {

/// Evaluates while it reads.
template <ExpressionLanguage Language>
class Parser {
public:
    using Value = typename Language::Value;

    Parser(std::string_view text, const Language& language)
        : m_rest(text)
        , m_language(language)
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
    static constexpr bool kHasConditions = requires(const Language& language, const Value& value)
    {
        {
            language.isTrue(value)
            } -> std::same_as<bool>;
    };
    static constexpr bool kHasInverse = requires(const Language& language, Value value)
    {
        {
            language.inverse(std::move(value))
            } -> std::same_as<Value>;
    };
    static constexpr bool kHasText = requires(const Language& language, std::string text)
    {
        {
            language.text(std::move(text))
            } -> std::same_as<Value>;
    };
    static constexpr bool kHasNumbers = requires(const Language& language, std::string_view rest)
    {
        {
            language.numberLength(rest)
            } -> std::same_as<std::size_t>;
    };

    Value conditional()
    {
        Value condition = binary(0);
        if constexpr (kHasConditions) {
            if (!accept("?"))
                return condition;
            Value ifTrue = conditional();
            expect(":");
            Value ifFalse = conditional();
            return m_language.isTrue(condition) ? std::move(ifTrue) : std::move(ifFalse);
        }
        return condition;
    }

    Value binary(int lowestPrecedence)
    {
        Value left = operand();
        const std::span<const Operator<Value>> operators = m_language.operators();
        while (true) {
            const auto next = std::ranges::find_if(operators, [&](const Operator<Value>& candidate) {
                return candidate.precedence >= lowestPrecedence && accept(candidate.symbol);
            });
            if (next == operators.end())
                return left;
            left = next->apply(std::move(left), binary(next->precedence + 1));
        }
    }

    Value operand()
    {
        if (accept("-"))
            return m_language.negative(operand());
        if constexpr (kHasInverse) {
            if (accept("!"))
                return m_language.inverse(operand());
        }
        if (accept("(")) {
            Value value = conditional();
            expect(")");
            return value;
        }
        if constexpr (kHasText) {
            if (accept("'")) {
                std::string text(take(m_rest.find('\'')));
                expect("'");
                return m_language.text(std::move(text));
            }
        }

        const std::string_view token = word();
        if (std::optional<Value> value = m_language.literal(token))
            return std::move(*value);
        if (accept("("))
            return m_language.call(token, arguments());
        return m_language.named(token);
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
        if constexpr (kHasNumbers) {
            if (const std::size_t length = m_language.numberLength(m_rest))
                return take(length);
        }
        const auto end = std::ranges::find_if_not(
            m_rest, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (end == m_rest.begin())
            throw Error(fmt::format("a value is missing: expected a value or a name {}", here()));
        return take(end - m_rest.begin());
    }

    std::string here() const { return m_rest.empty() ? "at the end" : fmt::format("at \"{}\"", m_rest); }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view symbol)
    {
        take(m_rest.find_first_not_of(" \t\r\n"));
        return m_rest.starts_with(symbol) && !take(symbol.size()).empty();
    }

    void expect(std::string_view symbol)
    {
        if (!accept(symbol))
            throw Error(fmt::format("\"{}\" is missing {}", symbol, here()));
    }

    std::string_view m_rest;
    const Language& m_language;
};

} // namespace expression

/// The value of an expression such as "w / 2 + sin(turn)" in `language`. Throws Error.
template <ExpressionLanguage Language>
typename Language::Value evaluate(std::string_view expression, const Language& language)
{
    return expression::Parser<Language>(expression, language).whole();
}

} // namespace content
