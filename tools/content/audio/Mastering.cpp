#include "content/audio/Mastering.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <span>

namespace content {

namespace {

constexpr double kAudibleShare = 0.003;
constexpr double kEndFade = 0.02;
constexpr double kDuckAttack = 0.003;
constexpr double kDuckRelease = 0.08;
constexpr double kDecibelsPerPowerDecade = 10;
constexpr double kMillisecondsPerSecond = 1000;
/// How far back the meter reads, in milliseconds. It could be told to remember longer, but Debian 12's version then
/// takes a thousand times the memory that it needs.
constexpr unsigned long kMeterMemory = 3000;
/// The frames that the meter reads for so many milliseconds.
constexpr std::size_t framesRead(unsigned long milliseconds)
{
    return kSampleRate * milliseconds / 1000;
}

float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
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

/// The standard loudness meter, which weighs the channels and their frequencies for hearing.
class Meter {
public:
    explicit Meter(std::size_t channels)
        : m_state(ebur128_init(static_cast<unsigned>(channels), kSampleRate, EBUR128_MODE_S), &destroy)
    {
        if (!m_state)
            throw std::bad_alloc();
    }

    void add(const float* frames, std::size_t count) { ebur128_add_frames_float(m_state.get(), frames, count); }

    /// The loudness of what was added in the last `milliseconds`, up to kMeterMemory, counting silence before it.
    double lastLoudness(unsigned long milliseconds) const
    {
        double loudness = 0;
        ebur128_loudness_window(m_state.get(), milliseconds, &loudness);
        return loudness;
    }

private:
    static void destroy(ebur128_state* state) { ebur128_destroy(&state); }

    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> m_state;
};

/// The loudest reading of the last `window` milliseconds, once the meter holds that much: after every frame for a
/// tenth of a second, and as much less often as a longer window is longer, which bounds the work.
double loudestReading(const Clip& clip, unsigned long window)
{
    constexpr unsigned long kReadEveryFrameUpTo = 100;
    Meter meter(clip.channels);
    const std::size_t stretch = std::min(clip.frames(), framesRead(window));
    const std::size_t step = std::max<unsigned long>(1, window / kReadEveryFrameUpTo);
    meter.add(clip.samples.data(), stretch);
    double loudest = meter.lastLoudness(window);
    for (std::size_t frame = stretch; frame < clip.frames(); frame += step) {
        meter.add(clip.samples.data() + frame * clip.channels, std::min(step, clip.frames() - frame));
        loudest = std::max(loudest, meter.lastLoudness(window));
    }
    return loudest;
}

/// The same for a window longer than the meter remembers, summed here from the power of each block of the clip.
double loudestSum(const Clip& clip, unsigned long window)
{
    // A block is a whole number of frames, so that the blocks of a stretch span it all.
    constexpr unsigned long kBlockMilliseconds = 10;
    constexpr std::size_t kBlock = framesRead(kBlockMilliseconds);
    static_assert(kBlock * 1000 == kSampleRate * kBlockMilliseconds);

    Meter meter(clip.channels);
    std::vector<double> powers;
    std::vector<float> silence(kBlock * clip.channels);
    for (std::size_t frame = 0; frame < clip.frames(); frame += kBlock) {
        const float* block = clip.samples.data() + frame * clip.channels;
        if (frame + kBlock > clip.frames()) {
            // Each reading spans a whole block, so the last one is filled out with silence.
            std::copy(block, clip.samples.data() + clip.samples.size(), silence.begin());
            block = silence.data();
        }
        meter.add(block, kBlock);
        powers.push_back(std::pow(10, meter.lastLoudness(kBlockMilliseconds) / kDecibelsPerPowerDecade));
    }

    const std::size_t blocks = (window + kBlockMilliseconds / 2) / kBlockMilliseconds;
    double sum = 0;
    double loudest = 0;
    for (std::size_t block = 0; block < powers.size(); ++block) {
        sum += powers[block] - (block >= blocks ? powers[block - blocks] : 0);
        loudest = std::max(loudest, sum);
    }
    return kDecibelsPerPowerDecade * std::log10(loudest / static_cast<double>(blocks));
}

} // namespace

double loudness(const Clip& clip, double seconds)
{
    const auto window = static_cast<unsigned long>(std::lround(seconds * kMillisecondsPerSecond));
    return window <= kMeterMemory ? loudestReading(clip, window) : loudestSum(clip, window);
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
