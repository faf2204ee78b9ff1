#pragma once

#include "content/markup/Element.h"
#include "content/raster/Grid.h"

namespace content {

/// Paints a picture by computation. `image` has the picture's size in pixels and holds what the children of the
/// <generate> node drew, if anything; `settings` is that node. It must depend on nothing else.
using Generator = void (*)(Image& image, const Element& settings);

/// Makes a generator known as <generate name="…">. Define one at namespace scope, in a folder of its own
/// below tools/content/generators: a change in that folder repaints just the pictures that use its generators.
struct GeneratorRegistration {
    GeneratorRegistration(std::string_view name, Generator generator, std::string_view file = __builtin_FILE());
};

/// The generator that a <generate> node names. Throws Error when there is none.
Generator generatorOf(const Element& node);

/// A digest of the code of the generators used below `root`.
std::string generatorsDigest(const Element& root);

} // namespace content
