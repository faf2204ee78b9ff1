#pragma once

#include "content/core/ExpressionParser.h"
#include "content/landscape/Strip.h"

#include <string>

namespace content::landscape {

/// The fields that a formula can name.
using Fields = Scope<Field>;

/// The fields "x" and "y", which hold each pixel's column and row.
Fields coordinates(int width, int height);

/// Works out a formula such as "40 * ridges(300, 5, 1) + smooth(0, 80, river)" for every pixel, over `fields`,
/// which hold "x" and "y". Patterns repeat after `period` pixels in y. Throws Error, naming `place`, when the
/// formula is malformed. docs/landscapes.md lists the functions.
Field evaluate(std::string_view formula, const Fields& fields, float period, std::string_view place);

} // namespace content::landscape
