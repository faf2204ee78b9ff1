#pragma once

#include "content/landscape/Strip.h"

#include <map>
#include <string>

namespace content::landscape {

/// What a formula can name. It always holds the fields "x" and "y".
struct Scope {
    Scope(int width, int height, int patternPeriod);

    std::map<std::string, Field, std::less<>> fields;
    /// Patterns repeat after this many pixels in y.
    float period;
};

/// Works out a formula such as "40 * ridges(300, 5, 1) + smooth(0, 80, river)" for every pixel.
/// Throws Error, naming `place`, when it is malformed. docs/landscapes.md lists the functions.
Field evaluate(std::string_view formula, const Scope& scope, std::string_view place);

} // namespace content::landscape
