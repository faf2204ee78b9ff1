#pragma once

#include "content/audio/Clip.h"

#include <string>

namespace content {

/// The mastered stereo performance of a tune in ABC notation, at one tempo throughout. A tune with the header line
/// "N:loop" is cut at its last bar line and joins up with its own start. Throws Error, naming `source`, on a fault
/// in the notation, such as a bar of the wrong length.
Clip performTune(const std::string& abc, const std::string& source);

} // namespace content
