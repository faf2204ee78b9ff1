#pragma once

#include "content/core/Plan.h"
#include "content/markup/Element.h"

namespace content {

class Typeface;

/// The job for a <bitmap-font>: printable ASCII and every character of the text that it names.
Job bitmapFontJob(const Element& font, const std::filesystem::path& sources, const Typeface& typeface);

} // namespace content
