#pragma once

#include "engine/core/Geometry.h"

/// Saves a screenshot and hands it to the host to share.
void WixinShare(const engine::Rect& area);
