#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace content {

constexpr int kSampleRate = 44100;

constexpr std::size_t framesIn(double seconds)
{
    // Never negative; built sounds depend on this exact rounding.
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// Sound at kSampleRate, its channels interleaved; full scale is 1.
struct Clip {
    std::size_t channels = 1;
    std::vector<float> samples = {};

    std::size_t frames() const { return samples.size() / channels; }
};

/// The clip as an Ogg Vorbis file. The same clip always gives the same bytes.
std::string encodeVorbis(const Clip& clip);

} // namespace content
