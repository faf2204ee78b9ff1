#pragma once

#include "content/core/Plan.h"
#include "content/raster/Grid.h"

namespace content {

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct NamedFrame {
    std::string name;
    FrameRect rect;
};

struct PackedSheet {
    Image texture;
    /// Where each of the given pictures lies.
    std::vector<FrameRect> places;
};

/// Packs PNG pictures, sharing the place of equal ones. Each is ringed with a copy of its edge, so that filtering
/// never reads a neighbour, and texel (0, 0) stays clear. Throws Error, naming `place`, when they do not fit.
PackedSheet packSheet(const std::vector<std::string>& pictures, std::string_view place);

/// The texture at `path`, and beside it the property list that names its frames.
Package makeSheet(const std::string& path, const std::vector<std::string>& names,
                  const std::vector<std::string>& pictures);

/// The frames that a property list names; none when it is not a sheet's.
std::vector<NamedFrame> framesOf(const std::string& propertyList);

/// The path with another extension, such as ".plist".
std::string withExtension(const std::string& path, std::string_view extension);

/// A property list around the entries of its top dictionary.
std::string propertyList(std::string_view entries);

} // namespace content
