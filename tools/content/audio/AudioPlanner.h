#pragma once

#include "content/core/Plan.h"

namespace content {

/// Adds a job for each tune (.abc) and each sound of the effect files (.sfx) below audio/. The Ogg Vorbis files keep
/// their source's folder.
void planAudio(Plan& plan);

} // namespace content
