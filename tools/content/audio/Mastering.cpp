#include "content/audio/Mastering.h"

#include "content/audio/Filter.h"

#include <span>

namespace content {

namespace {

constexpr double kAudibleShare = 0.003;
constexpr double kEndFade = 0.02;
constexpr double kDuckAttack = 0.003;
constexpr double kDuckRelease = 0.08;

float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Like the weighting of loudness meters: deaf to the lowest bass, and 4 dB more sensitive above 1.5 kHz.
std::vector<double> weightedPower(const Clip& clip)
{
    constexpr double kTrebleLift = 0.58;
    // The ear's weighting: the deep bass cut away and the treble lifted.
    constexpr double kBassCutHertz = 38;
    constexpr double kBassCutResonance = 0.5;
    constexpr double kTrebleHertz = 1500;
    constexpr double kTrebleResonance = 0.707;
    std::vector<double> power(clip.frames());
    for (std::size_t channel = 0; channel < clip.channels; ++channel) {
        Filter bass;
        Filter treble;
        bass.tune(kBassCutHertz, kBassCutResonance);
        treble.tune(kTrebleHertz, kTrebleResonance);
        for (std::size_t frame = 0; frame < power.size(); ++frame) {
            const double input = bass.process(clip.samples[frame * clip.channels + channel]).high;
            const Filter::Outputs bands = treble.process(input);
            const double heard = input + kTrebleLift * (bands.high + bands.band / 2);
            power[frame] += heard * heard;
        }
    }
    return power;
}

void limitPeaks(Clip& clip, bool loops)
{
    const std::size_t frames = clip.frames();
    const auto frameAt = [&](std::size_t frame) {
        return std::span(clip.samples).subspan(frame * clip.channels, clip.channels);
    };
    std::vector<float> gains(frames);
    for (std::size_t frame = 0; frame < frames; ++frame)
        gains[frame] = kPeakCeiling / std::max(kPeakCeiling, peakOf(frameAt(frame)));

    const auto smooth = [loops](auto first, auto last, double seconds) {
        const float recovery = 1.0f / static_cast<float>(framesIn(seconds));
        float gain = 1;
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
            for (auto it = first; it != last; ++it)
                *it = gain = std::min(*it, gain + (1 - gain) * recovery);
        }
    };
    smooth(gains.begin(), gains.end(), kDuckRelease);
    smooth(gains.rbegin(), gains.rend(), kDuckAttack);

    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (float& sample : frameAt(frame))
            sample *= gains[frame];
    }
}

/// Adds to `out` the echoes of `in` between two walls `delay` frames apart, which dull the sound.
void addEchoes(const std::vector<float>& in, std::vector<float>& out, std::size_t delay, double seconds)
{
    constexpr float kDulling = 0.35f;
    const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / (seconds * kSampleRate)));
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        float& slot = line[i % delay];
        dulled = std::lerp(slot, dulled, kDulling);
        out[i] += dulled;
        slot = in[i] + dulled * feedback;
    }
}

void diffuse(std::vector<float>& samples, std::size_t delay)
{
    constexpr float kSpread = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = samples[i] + slot * kSpread;
        samples[i] = slot - stored * kSpread;
        slot = stored;
    }
}

} // namespace

double loudness(const Clip& clip, double seconds)
{
    constexpr double kMeterOffset = -0.69;
    const std::vector<double> power = weightedPower(clip);
    const std::size_t window = framesIn(seconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
        sum += power[frame] - (frame >= window ? power[frame - window] : 0);
        loudest = std::max(loudest, sum);
    }
    constexpr double kDecibelsPerPowerDecade = 10;
    return kMeterOffset + kDecibelsPerPowerDecade * std::log10(loudest / static_cast<double>(window));
}

void setLoudness(Clip& clip, double decibels, double seconds, bool loops)
{
    constexpr double kDecibelsPerAmplitudeDecade = 20;
    const auto gain =
        static_cast<float>(std::pow(10, (decibels - loudness(clip, seconds)) / kDecibelsPerAmplitudeDecade));
    for (float& sample : clip.samples)
        sample *= gain;
    limitPeaks(clip, loops);
}

void addReverb(Clip& clip, double wet, double seconds)
{
    // Primes, so that no two series of echoes fall together.
    constexpr std::size_t kWalls[] = {1009, 1201, 1367, 1559, 1783, 2017, 2251, 2477};
    constexpr std::size_t kDiffusers[] = {131, 307, 467, 619};

    clip.samples.resize(clip.samples.size() + framesIn(seconds));
    std::vector<float> room(clip.samples.size());
    for (const std::size_t delay : kWalls)
        addEchoes(clip.samples, room, delay, seconds);
    for (const std::size_t delay : kDiffusers)
        diffuse(room, delay);
    const auto gain = static_cast<float>(wet / std::sqrt(std::size(kWalls)));
    for (std::size_t i = 0; i < room.size(); ++i)
        clip.samples[i] += room[i] * gain;
}

void trimSilence(Clip& clip)
{
    std::vector<float>& samples = clip.samples;
    const double threshold = peakOf(samples) * kAudibleShare;
    const auto audible = [threshold](float sample) { return std::abs(sample) > threshold; };
    const auto end = static_cast<std::size_t>(samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible));
    samples.resize(end - end % clip.channels);
    const auto start = std::ranges::find_if(samples, audible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + start - start % static_cast<std::ptrdiff_t>(clip.channels));

    const std::size_t fade = std::min(framesIn(kEndFade) * clip.channels, samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void foldTail(Clip& clip, std::size_t frames)
{
    const std::size_t length = frames * clip.channels;
    for (std::size_t i = length; i < clip.samples.size(); ++i)
        clip.samples[i % length] += clip.samples[i];
    clip.samples.resize(length);
}

} // namespace content
