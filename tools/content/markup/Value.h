#pragma once

#include "content/raster/Color.h"

#include <variant>

namespace content {

/// A number or a text. Each converts to the other where it can, and throws Error where it cannot.
class Value {
public:
    Value(double number)
        : m_value(number)
    {
    }
    Value(std::string text)
        : m_value(std::move(text))
    {
    }

    bool isNumber() const;
    double number() const;
    std::string text() const;
    Rgba color() const;
    /// False for 0 and for the empty text.
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }

private:
    std::variant<double, std::string> m_value;
};

/// Applies one of the functions that expressions may use. Throws Error on an unknown name or too few arguments.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

} // namespace content
