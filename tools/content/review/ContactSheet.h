#pragma once

#include "content/core/Plan.h"

namespace content {

struct ContactOptions {
    /// Shell patterns for the names of the frames and pictures to show; none shows all.
    std::vector<std::string> names;
    float zoom = 1;
    std::string background = "#56687a";
    int width = 1600;
};

/// A PNG of the package's pictures and frames, each with its name.
std::string contactSheet(const Package& package, const ContactOptions& options);

} // namespace content
