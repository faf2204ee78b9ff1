/*
 * Renders an effect, described as layers of notes, to a mastered clip. Each note is made by an
 * oscillator, filtered, shaped by its envelope and brought to a peak of 1 before it is added to
 * the mix, which then gets its drive, reverb, trimming and loudness. One random generator, seeded
 * with the effect's name, runs through all the layers in order, so an effect repeats exactly, but
 * an added or moved draw changes every random value after it.
 */
#include "content/audio/Effect.h"

#include "content/audio/Filter.h"
#include "content/audio/Mastering.h"

#include <random>

namespace content {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// The ear judges a short sound by its loudest tenth of a second.
constexpr double kLoudnessWindow = 0.1;
constexpr double kFormantResonance = 7;
// In hertz. Whatever lies below only uses up range.
constexpr double kLowestAudible = 25;

/// From -1 to 1. Not a standard distribution, whose results differ between libraries.
double bipolar(std::mt19937& random)
{
    return static_cast<double>(random()) / std::mt19937::max() * 2 - 1;
}

double semitones(double count)
{
    constexpr double kSemitonesPerOctave = 12;
    return std::exp2(count / kSemitonesPerOctave);
}

// Spreads the points evenly over a progress from 0 to 1 and moves between them by equal ratios, as
// pitch is heard: halfway from 100 to 400 is 200. Needs at least one point, and none may be zero.
double valueAt(const Glide& glide, double progress)
{
    const double position = progress * static_cast<double>(glide.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // At the last point, or with a single one, there is no next point to move towards.
    if (index + 1 >= glide.size())
        return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], position - static_cast<double>(index));
}

// Rises over the attack, stays at 1 through the hold and falls to 0 at the layer's length. With an
// attack of 0.01, a hold of 0.04, a length of 0.25 and a curve of 2, the level at 0.15 s is half,
// squared, or 0.25.
double envelope(const Layer& layer, double time)
{
    if (time < layer.attack)
        return std::pow(time / layer.attack, 1.5);
    const double decayStart = layer.attack + layer.hold;
    return std::pow(std::clamp((layer.length - time) / (layer.length - decayStart), 0.0, 1.0), layer.curve);
}

/// Scales the samples to a peak of 1, rounding them off the harder the more `drive` there is.
void normalise(std::vector<float>& samples, double drive)
{
    const auto [least, most] = std::ranges::minmax(samples);
    // The tiny floor keeps silence from dividing by zero.
    const double peak = std::max({-least, most, 1e-9f});
    // Dividing by tanh(drive) puts the peak back at 1. With a drive of 2, a sample at half the
    // peak comes out at about 0.79. A drive of zero would divide zero by zero, so it only scales.
    for (float& sample : samples)
        sample = static_cast<float>(drive > 0 ? std::tanh(sample / peak * drive) / std::tanh(drive) : sample / peak);
}

// Makes one note, a sample per call. The phase is added up step by step and not computed from the
// time, so a gliding pitch never makes it jump. The layer and the generator are held by reference
// and must outlive it.
class Oscillator {
public:
    Oscillator(const Layer& layer, std::mt19937& random)
        : m_layer(layer)
        , m_random(random)
    {
    }

    /// `brightness` scales the frequency modulation, so that struck sounds mellow as they die.
    double next(double hertz, double brightness)
    {
        m_step = hertz / kSampleRate;
        m_turns += m_step;
        // The modulation is added to a copy of the phase, so it does not build up in `m_turns` and
        // pull the note off pitch.
        const double phase = m_turns + m_layer.fm * brightness * std::sin(kTurn * m_turns * m_layer.ratio) / kTurn;
        switch (m_layer.wave) {
        case Wave::Sine:
            return std::sin(kTurn * phase);
        case Wave::Triangle:
            return std::asin(std::sin(kTurn * phase)) * 4 / kTurn;
        case Wave::Saw:
            return saw(phase);
        case Wave::Square:
            // Two saws half a turn apart differ by 1 or −1, and both jumps are rounded by `saw`.
            return saw(phase) - saw(phase + 0.5);
        case Wave::Noise:
            return bipolar(m_random);
        case Wave::Rumble:
            // A leaky sum of noise, which favours low frequencies. It may pass 1, as the note is
            // normalised later.
            return m_memory = m_memory * 0.99 + bipolar(m_random) * 0.1;
        case Wave::Crackle:
            // The chance of a new burst in each sample is `m_step`, so a pitch of 20 Hz gives
            // about 20 bursts a second.
            if (std::abs(bipolar(m_random)) < m_step)
                m_memory = std::pow(bipolar(m_random), 2);
            return (m_memory *= 0.985) * bipolar(m_random);
        }
        return 0;
    }

private:
    /// The jump is rounded over two samples, or it would alias.
    double saw(double phase) const
    {
        const double t = phase - std::floor(phase);
        const double ramp = 2 * t - 1;
        // Just after the jump −1 is raised to 0, and just before it 1 is lowered to 0, so the two
        // sides meet. `next` must have set `m_step` for the current pitch.
        if (t < m_step)
            return ramp + std::pow(1 - t / m_step, 2);
        if (t > 1 - m_step)
            return ramp - std::pow(1 - (1 - t) / m_step, 2);
        return ramp;
    }

    const Layer& m_layer;
    std::mt19937& m_random;
    double m_turns = 0;
    double m_step = 0;
    double m_memory = 0;
};

// Runs the samples through one filter whose frequency follows the glide, and keeps the chosen
// output. An empty glide leaves them as they are.
void sweep(std::vector<float>& samples, const Glide& hertz, double resonance, double Filter::Outputs::*output)
{
    if (hertz.empty())
        return;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        filter.tune(valueAt(hertz, static_cast<double>(i) / static_cast<double>(samples.size())), resonance);
        samples[i] = static_cast<float>(filter.process(samples[i]).*output);
    }
}

std::vector<float> renderNote(const Layer& layer, double transposition, std::mt19937& random)
{
    std::vector<float> samples(framesIn(layer.length));
    const auto timeOf = [](std::size_t frame) { return static_cast<double>(frame) / kSampleRate; };
    const auto wobble = [&](double time) { return std::sin(kTurn * layer.rate * time); };

    Oscillator oscillator(layer, random);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = timeOf(i);
        const double bend = semitones(transposition + layer.vibrato * wobble(time));
        const double hertz = valueAt(layer.pitch, time / layer.length) * bend;
        // Here the envelope sets only the brightness. The level is applied after the filters, so
        // that their ringing dies away with the note too.
        samples[i] = static_cast<float>(oscillator.next(hertz, envelope(layer, time)));
    }

    // Each formant filters the result of the one before.
    for (const Glide& formant : layer.formants)
        sweep(samples, formant, kFormantResonance, &Filter::Outputs::low);
    sweep(samples, layer.lowpass, layer.q, &Filter::Outputs::low);
    sweep(samples, layer.highpass, layer.q, &Filter::Outputs::high);
    sweep(samples, layer.bandpass, layer.q, &Filter::Outputs::band);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Swings between 1 and 1 − tremolo: a tremolo of 0.4 moves the level between 1 and 0.6.
        const double flutter = 1 - layer.tremolo * (1 - wobble(timeOf(i))) / 2;
        samples[i] *= static_cast<float>(envelope(layer, timeOf(i)) * flutter);
    }
    // Whatever the filters took away, each note peaks at 1, so that a layer's gain means the same
    // for all of them.
    normalise(samples, layer.drive);
    return samples;
}

void addLayer(std::vector<float>& mix, const Layer& layer, std::mt19937& random)
{
    const std::size_t count = layer.notes.size() * static_cast<std::size_t>(layer.repeat);
    double gain = layer.gain;
    for (std::size_t n = 0; n < count; ++n, gain *= layer.fade) {
        // Both this draw and the detuning are made even when their amounts are zero, so setting
        // either to zero leaves the later random values alone.
        const double delay = layer.scatter * std::abs(bipolar(random));
        const double transposition = layer.notes[n % layer.notes.size()] + layer.detune * bipolar(random);
        const std::size_t start = framesIn(layer.at + layer.every * static_cast<double>(n) + delay);
        const std::vector<float> note = renderNote(layer, transposition, random);
        // The mix only grows, with silence, as an earlier note may ring on past this one.
        mix.resize(std::max(mix.size(), start + note.size()));
        for (std::size_t i = 0; i < note.size(); ++i)
            mix[start + i] += static_cast<float>(note[i] * gain);
    }
}

} // namespace

Clip synthesise(const Effect& effect)
{
    std::seed_seq seed(effect.name.begin(), effect.name.end());
    std::mt19937 random(seed);

    Clip clip;
    for (const Layer& layer : effect.layers)
        addLayer(clip.samples, layer, random);
    normalise(clip.samples, effect.drive);
    if (effect.reverb > 0)
        addReverb(clip, effect.reverb, effect.room);
    // A glide of one point holds its frequency, and a resonance of 0.707 adds no peak. This
    // precedes the trimming, which would take a constant offset for sound.
    sweep(clip.samples, {kLowestAudible}, 0.707, &Filter::Outputs::high);
    trimSilence(clip);
    // Comes last, as it also holds the peaks under the ceiling.
    setLoudness(clip, effect.loudness, kLoudnessWindow, false);
    return clip;
}

} // namespace content
