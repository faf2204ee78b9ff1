#pragma once

#include "engine/core/Geometry.h"

#include <span>

struct CallPlaneInfo {
    int type;
    std::size_t trackCount;
};

struct CallTrackInfo {
    bool fires;
    int look;
    engine::Vec2 start;
    engine::Vec2 end;
    float startHeading; ///< Both 0: the way it goes. Unequal: an arc that joins the lines before and after it.
    float endHeading;
    float duration;
};

/// The flight script of a bomb: its planes, and their tracks in the same order.
struct Squadron {
    std::span<const CallPlaneInfo> planes;
    std::span<const CallTrackInfo> tracks;
};

/// `kind` is a `BigSkill::Kind`.
Squadron squadronOf(int kind);
