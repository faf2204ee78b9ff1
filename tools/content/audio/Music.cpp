/*
 * Turns a tune in ABC notation into a mastered stereo clip. The text goes to the abc2midi program
 * through nameless memory files, and the MIDI that comes back is played by FluidSynth into a
 * buffer that grows block by block. The written length, worked out from the player's ticks and
 * tempo, then decides how much to record, where a looping tune is folded and how long a stretch
 * the loudness is measured over.
 */
#include "content/audio/Music.h"

#include "content/audio/Mastering.h"
#include "content/core/Error.h"
#include "content/core/Files.h"

#include <fluidsynth.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>

namespace content {

namespace {

constexpr double kMusicLoudness = -18;
// Seconds recorded past the last bar line, so that the final notes and the reverb can die away or
// be folded into the start.
constexpr double kRingOut = 2.5;
constexpr double kLongestTune = 600;
// Must match the resolution of the MIDI that the converter writes, or the tune's length comes out
// wrong.
constexpr double kTicksPerQuarter = 480;
constexpr std::size_t kBlockFrames = 1024;

template <typename T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

/// A file without a name that a child process can open too.
class MemoryFile {
public:
    // The flag closes this descriptor when the child starts its program. The copies that dup2
    // makes for the child do not inherit the flag, so they stay open.
    MemoryFile()
        : m_descriptor(memfd_create("tune", MFD_CLOEXEC))
    {
        if (m_descriptor < 0)
            throw Error("cannot make a temporary file");
    }
    ~MemoryFile() { close(m_descriptor); }
    // A copy would close the same descriptor twice.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int descriptor() const { return m_descriptor; }
    // Opening the file anew through /proc starts at its first byte, wherever earlier writes left
    // the descriptor's own position.
    std::string contents() const { return readFile(fmt::format("/proc/self/fd/{}", m_descriptor)); }

private:
    int m_descriptor;
};

// The converter carries on after a fault and still exits with 0.
void rejectComplaints(const std::string& report, const std::string& source)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // A warning rejects the tune as well, and the first such line becomes the message.
        if (line.starts_with("Error") || line.starts_with("Warning"))
            fail(source, "{}", line);
    }
}

std::string convertToMidi(const std::string& abc, const std::string& source)
{
    const MemoryFile tune;
    const MemoryFile report;
    const MemoryFile midi;
    if (write(tune.descriptor(), abc.data(), abc.size()) != std::ssize(abc))
        fail(source, "cannot hand the tune to abc2midi");

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, tune.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, report.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, midi.descriptor(), STDERR_FILENO);
    // Opening /dev/stdin by name starts at the top of the tune, although the write above left the
    // shared position at its end. Standard output is taken by the report, so the MIDI leaves
    // through standard error.
    std::array<std::string, 4> words = {"abc2midi", "/dev/stdin", "-o", "/dev/stderr"};
    // The fifth element stays null, which ends the list for the child. The others point into
    // `words`, which must outlive the call.
    const std::array<char*, 5> arguments = {words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);

    int status = 0;
    // If the spawn failed there is no child, so the wait is skipped.
    if (error != 0 || waitpid(child, &status, 0) != child)
        fail(source, "cannot run abc2midi");
    // The report comes before the exit status, so that the converter's own words are preferred to
    // the general message below.
    rejectComplaints(report.contents(), source);
    if (status != 0)
        fail(source, "abc2midi failed");
    return midi.contents();
}

Handle<fluid_settings_t> concertHall()
{
    Handle<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Unpacking the whole sound font would take longer than playing the tune.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.65);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // At the end of the tune the player would otherwise reset the synthesiser and cut off what
    // still rings.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

// Appends one block. Left and right are interleaved in the same buffer, at offsets 0 and 1 with a
// stride of 2, so the clip must be stereo. Rendering is also what moves the player forward.
void record(fluid_synth_t* synth, Clip& clip)
{
    const std::size_t start = clip.samples.size();
    clip.samples.resize(start + kBlockFrames * clip.channels);
    float* block = &clip.samples[start];
    fluid_synth_write_float(synth, kBlockFrames, block, 0, 2, block, 1, 2);
}

struct Performance {
    Clip clip;
    double writtenSeconds = 0; ///< Up to the last bar line, without what rings on.
};

Performance perform(const std::string& midi, const std::string& source)
{
    // The library sets up its shared tables in the first synthesiser, unguarded.
    static std::once_flag setUp;
    std::call_once(setUp, [] { delete_fluid_synth(new_fluid_synth(concertHall().get())); });

    // Declared in this order so that the player is destroyed first, then the synthesiser, then the
    // settings that it was built from.
    const auto settings = concertHall();
    const Handle<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), KESTRIX_SOUND_FONT, 0) == FLUID_FAILED)
        fail(source, "cannot load the sound font {}", KESTRIX_SOUND_FONT);
    const Handle<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Performance result{{.channels = 2}};
    // The player loads the tune only when audio is first rendered, so its ticks and tempo can be
    // read only after one block.
    record(synth.get(), result.clip);
    // The converter pads the end with a few ticks.
    const double quarters = std::round(fluid_player_get_total_ticks(player.get()) * 2 / kTicksPerQuarter) / 2;
    // The tempo is in microseconds per quarter. For example, 1921 ticks round to 4 quarters, which
    // last 2 s at a tempo of 500000.
    result.writtenSeconds = quarters * fluid_player_get_midi_tempo(player.get()) / 1e6;
    // Checked before the loop below, whose length and memory depend on it.
    if (result.writtenSeconds <= 0 || result.writtenSeconds > kLongestTune)
        fail(source, "the tune lasts {} s", result.writtenSeconds);
    while (result.clip.frames() < framesIn(result.writtenSeconds + kRingOut))
        record(synth.get(), result.clip);
    return result;
}

} // namespace

Clip performTune(const std::string& abc, const std::string& source)
{
    auto [clip, seconds] = perform(convertToMidi(abc, source), source);
    const bool loops = abc.find("\nN:loop") != std::string::npos;
    // A loop must keep exactly its written length, so it is folded and not trimmed. Both change
    // the levels, so they come before the loudness is measured.
    if (loops)
        foldTail(clip, framesIn(seconds));
    else
        trimSilence(clip);
    // Silence measures as minus infinity, which would make the gain infinite.
    if (!std::isfinite(loudness(clip, seconds)))
        fail(source, "the tune is silent");
    setLoudness(clip, kMusicLoudness, seconds, loops);
    // `clip` is a structured binding, which a plain return would copy.
    return std::move(clip);
}

} // namespace content
