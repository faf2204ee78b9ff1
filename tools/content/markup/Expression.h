#pragma once

#include "content/core/ExpressionParser.h"
#include "content/markup/Element.h"
#include "content/markup/Value.h"

namespace content {

/// The variables of a source, each a text.
using Variables = Scope<std::string>;

/// The value of an expression such as "w / 2 + sin(turn)". Throws Error.
Value evaluate(std::string_view expression, const Variables& variables);

/// The text with each {expression} replaced by its value; "{{" stands for a brace. Throws Error.
std::string interpolate(std::string_view text, const Variables& variables);

} // namespace content
