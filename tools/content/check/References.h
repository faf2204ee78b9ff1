#pragma once

#include "content/core/Plan.h"

namespace content {

/// Adds the checks that every picture and frame that the other sources name has been drawn.
void planReferenceChecks(Plan& plan);

/// Each of these throws an Error that names the dangling reference.
/// `text` is the layout `source`. A name with a {placeholder} must fit at least one picture.
void checkLayoutPictures(const std::string& text, const std::string& source, const Package& package);
void checkParticleTextures(const Package& package);
void checkPlaneFrames(const Package& package);
/// Also holds the size of the body frames against the roster's.
void checkEnemyFrames(const std::string& roster, const Package& package);

} // namespace content
