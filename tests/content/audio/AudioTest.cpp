/*
 * Synthesises short effects and tunes from text and measures the resulting clips, so that pitch,
 * loudness, length and looping are checked by what would be heard. Effects pass through
 * parseEffects and synthesise, tunes through performTune. The meter itself is held against a
 * hand-made signal whose loudness can be worked out. Faulty sources must throw an Error that leads
 * back to the place in the text.
 */
#include "content/audio/Effect.h"
#include "content/audio/Mastering.h"
#include "content/audio/Music.h"
#include "content/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace content;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Clip effectOf(const std::string& text)
{
    // Only the first effect of the text is made, so a source given here should hold one sound.
    return synthesise(parseEffects(text, "a.sfx").front());
}

float peakBetween(const Clip& clip, double from, double to)
{
    float peak = 0;
    // Samples of the channels are interleaved, so a time becomes a frame and then an index by
    // multiplying with the channel count. A range past the end of the clip throws through at()
    // instead of reading stray memory.
    for (std::size_t i = framesIn(from) * clip.channels; i < framesIn(to) * clip.channels; ++i)
        peak = std::max(peak, std::abs(clip.samples.at(i)));
    return peak;
}

const std::string kTuneHeader = "X:1\nT:Test\nN:loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

} // namespace

TEST(Audio, AToneHasItsPitchAndLoudnessAndNoLeadingSilence)
{
    // Twelve notes above 500 Hz is one octave, hence 1 kHz. The layer starts at 0.5 s and lasts 1
    // s, yet about 1 s of frames is expected, so the silent lead must have been cut.
    const Clip clip = effectOf("sound a loudness=-23\n sine at=0.5 length=1 hold=0.9 pitch=500 notes=12 # 1 kHz");
    EXPECT_NEAR(static_cast<double>(clip.frames()), kSampleRate, 0.03 * kSampleRate);
    // A meter reads a 1 kHz tone 3 dB below its peak.
    EXPECT_NEAR(20 * std::log10(peakBetween(clip, 0.2, 0.4)), -20, 0.7);

    int cycles = 0;
    // Each rise through zero counts as one cycle: 0.5 s at 1 kHz gives 500. Frames serve directly
    // as sample indices, which holds only for a clip with one channel.
    for (std::size_t i = framesIn(0.2); i < framesIn(0.7); ++i)
        cycles += clip.samples[i] < 0 && clip.samples[i + 1] >= 0 ? 1 : 0;
    EXPECT_NEAR(cycles, 500, 1);
}

TEST(Audio, TheLoudestStretchReadsTheSameOverShortAndLongWindows)
{
    // 1 s of a 1 kHz tone that the meter reads at -23, 4 s at twice the amplitude, and 1 s of the first again.
    Clip clip;
    for (std::size_t frame = 0; frame < framesIn(6); ++frame) {
        const double amplitude = frame >= framesIn(1) && frame < framesIn(5) ? 0.2 : 0.1;
        clip.samples.push_back(
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 1000 * frame / kSampleRate)));
    }
    const double quiet = -23;
    // Twice the amplitude is about 6 dB more, so the loud stretch reads near -17. Over 5 s the
    // best window holds 4 s of fourfold power and 1 s of single power, a mean of 17 / 5.
    const double loud = quiet + 20 * std::log10(2);
    const std::pair<double, double> cases[] = {
        {0.1, loud},
        {2.5, loud},
        {4, loud},
        {5, quiet + 10 * std::log10((4 * 4 + 1) / 5.0)},
        // Longer than the clip: the rest is silence.
        {12, quiet + 10 * std::log10((4 * 4 + 2) / 12.0)},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_NEAR(loudness(clip, seconds), expected, 0.02) << seconds;
    // Silence has no finite level, and here the window is also longer than the clip.
    EXPECT_EQ(loudness(Clip{1, std::vector<float>(framesIn(1))}, 5), -HUGE_VAL);
}

TEST(Audio, PeaksAreDuckedAndTheFileIsTheSameEveryTime)
{
    const std::string source = "sound a loudness=-6 reverb=0.3\n crackle length=0.5 pitch=200";
    const Clip clip = effectOf(source);
    EXPECT_NEAR(peakBetween(clip, 0, 0.4), kPeakCeiling, 1e-4);
    // The effect is synthesised afresh for the second encoding, so any noise in the crackle and
    // any stream number must come out alike on each run.
    EXPECT_EQ(encodeVorbis(clip), encodeVorbis(effectOf(source)));
}

TEST(Audio, AFaultyEffectNamesItsLine)
{
    for (const std::string layer : {"hum", "sine pich=3", "sine pitch=100>", "sine length=0", "sine hold=1", "sound"})
        EXPECT_THAT([&] { effectOf("sound a\n\n" + layer); }, ThrowsMessage<Error>(HasSubstr("a.sfx:3"))) << layer;
}

TEST(Audio, ALoopEndsOnItsBarLineAndRingsOnIntoItsStart)
{
    // Eight quarter notes at 120 a minute last 4 s. The tune opens with a rest of two beats, so
    // any sound in its first 20 ms can only be the last note ringing over the loop point.
    const Clip clip = performTune(kTuneHeader + "%%MIDI program 14\nz2 C2 | E2 G c |\n", "a.abc");
    EXPECT_EQ(clip.frames(), framesIn(4));
    EXPECT_NEAR(loudness(clip, 4), -18, 1);
    EXPECT_GT(peakBetween(clip, 0, 0.02), peakBetween(clip, 3.98, 4) / 2);
}

TEST(Audio, ABarOfTheWrongLengthStopsTheBuild)
{
    // The short bar, D3, stands between full ones, where it cannot pass for an upbeat or a closing
    // bar.
    EXPECT_THAT([] { performTune(kTuneHeader + "C4 | D3 | E4 | F4 |\n", "a.abc"); },
                ThrowsMessage<Error>(testing::AllOf(HasSubstr("a.abc"), HasSubstr("Bar"))));
}
