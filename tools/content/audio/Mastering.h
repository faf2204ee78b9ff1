#pragma once

#include "content/audio/Clip.h"

namespace content {

/// No mastered sample is louder. The rest of the range is left to the codec and the game's mixer.
constexpr float kPeakCeiling = 0.63f;

/// The loudness, in decibels of full scale weighted for hearing, of the loudest stretch of `seconds`.
/// A stretch longer than the clip counts as silent after it.
double loudness(const Clip& clip, double seconds);

/// Brings that loudness to `decibels`, and then ducks whatever would pass kPeakCeiling.
/// The ducking wraps round the ends of a clip that `loops`.
void setLoudness(Clip& clip, double decibels, double seconds, bool loops);

/// Adds a share `wet` of a room that rings for `seconds` to a mono clip, which grows by that time.
void addReverb(Clip& clip, double wet, double seconds);

/// Cuts what cannot be heard from both ends, and fades the end out.
void trimSilence(Clip& clip);

/// Cuts the clip to `frames` and mixes what rang on after them into its start, so that it loops without a seam.
void foldTail(Clip& clip, std::size_t frames);

} // namespace content
