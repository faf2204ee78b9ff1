#pragma once

#include "content/markup/Element.h"
#include "content/markup/Value.h"

namespace content {

/// Named values, over those of the enclosing scope, which must outlive this one.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr)
        : m_outer(outer)
    {
    }

    void set(std::string name, std::string value) { m_variables.push_back({std::move(name), std::move(value)}); }
    const std::string* find(std::string_view name) const;

private:
    const Scope* m_outer;
    std::vector<Attribute> m_variables;
};

/// The value of an expression such as "w / 2 + sin(turn)". Throws Error.
Value evaluate(std::string_view expression, const Scope& scope);

/// The text with each {expression} replaced by its value; "{{" stands for a brace. Throws Error.
std::string interpolate(std::string_view text, const Scope& scope);

} // namespace content
