#pragma once

#include "content/markup/Element.h"

#include <functional>

namespace content {

/// Gives the text of a source by its path below its folder; throws Error when there is none.
using SourceReader = std::function<std::string(const std::string&)>;

/// What the source `file` declares, with its includes, variables, loops, conditions and parts worked out.
/// The language is described in docs/content.md. Messages name the file as `folder` + `file`. Throws Error.
std::vector<Element> expandSource(const std::string& file, const SourceReader& read,
                                  const std::string& folder = "art/");

} // namespace content
