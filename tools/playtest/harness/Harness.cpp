/*
 * Runs the game offscreen, frame by frame, on a simulated clock, with touches, keys and text
 * dispatched by the caller. The constructor puts the data directory, log sink, sound listener,
 * clock and random seed in place before it creates the runtime, so the game's start is already
 * covered by them. Gestures and waits let time pass through step, which also times the frame and
 * calls the observer. Log lines, errors and sounds gather in a Record that remains readable after
 * quit.
 */
#include "playtest/harness/Harness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "playtest/harness/OffscreenContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace playtest {
namespace {

using engine::TouchPhase;

constexpr int kFinger = 0;
constexpr int kTapFrames = 2;
/// The game reseeds from the clock, so each seed starts at a time of its own.
constexpr std::int64_t kClockStartMilliseconds = 1'700'000'000'000;
// Seeds lie a little over 16 minutes apart: seed 1 starts at 1,700,001,000,003.
constexpr std::int64_t kClockMillisecondsPerSeed = 1'000'003;

// Rounds to the nearest frame, so less than half a frame becomes 0.
int framesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

} // namespace

TemporaryDirectory::TemporaryDirectory()
    : m_path(std::filesystem::temp_directory_path() / "kestrix-XXXXXX")
{
    // mkdtemp replaces the X's in place, so m_path holds the real name afterwards.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make the temporary directory " + m_path);
}

TemporaryDirectory::~TemporaryDirectory()
{
    // The overload with an error code does not throw on a failed removal, which would be fatal in
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

/// The texture loader logs from its own thread, hence the lock, which every reader and writer of the record takes.
struct Harness::Record {
    std::mutex mutex;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::map<std::string, int, std::less<>> sounds;
};

// The record exists before the callbacks that write to it. They hold this pointer, so the harness
// must stay where it is for as long as they are installed.
Harness::Harness(const Options& options)
    : m_record(std::make_unique<Record>())
{
    // The temporary directory is made only when none was given, and it lives as long as the
    // harness does.
    const std::string data = options.dataDirectory.empty() ? m_temporaryData.emplace().path() : options.dataDirectory;
    if (!engine::Files::setWritablePath(data))
        throw std::runtime_error("cannot write to the data directory " + data);

    engine::setLogSink([this, echo = options.echoLog](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_record->mutex);
        const bool isError = level == engine::LogLevel::Error;
        // The line after a failed assertion says where it stands.
        const bool isPlace = !m_record->log.empty() && m_record->log.back().starts_with("Assert failed");
        // Added only after the check above, which has to see the line before this one.
        m_record->log.emplace_back(line);
        if (isError)
            m_record->errors.emplace_back(line);
        // Errors and the places of failed assertions are printed even without echo, but a place is
        // not recorded as an error of its own.
        if (echo || isError || isPlace)
            fmt::print(stderr, "{}{}\n", isError ? "error: " : "", line);
    });
    engine::Audio::setEffectListener([this](std::string_view name) {
        const std::lock_guard lock(m_record->mutex);
        ++m_record->sounds[std::string(name)];
    });
    // Set before the runtime exists, so that its first reading of the clock already depends on the
    // seed.
    engine::Clock::simulate(kClockStartMilliseconds + options.seed * kClockMillisecondsPerSeed);
    engine::TextureCache::setDeterministic(true);
    srand48(options.seed);

    // The first call makes the context and later ones reuse it. It belongs to the harness, so quit
    // leaves it in place.
    const auto makeContext = [this] {
        if (!m_context)
            m_context = std::make_unique<OffscreenContext>();
        return m_context->isValid();
    };
    m_runtime.emplace(engine::Runtime::Options{options.resourceDirectory, makeContext});
}

Harness::~Harness()
{
    // The runtime goes first, so that what it logs while closing still reaches the record. Only
    // then are the callbacks removed, before the members they use are gone.
    quit();
    engine::Audio::setEffectListener({});
    engine::setLogSink({});
}

// The render target is released while the runtime still exists. A second call finds both empty and
// does nothing, so the destructor may follow an explicit quit; step must not be called after it.
void Harness::quit()
{
    m_screen.reset();
    m_runtime.reset();
}

void Harness::step(int frames)
{
    for (int count = 0; count < frames; ++count) {
        // The timing covers the runtime's step alone. The observer runs after it, with the frame
        // count already raised, so drawing there does not distort the figure.
        const auto start = std::chrono::steady_clock::now();
        m_runtime->step();
        m_lastStepMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++m_frame;
        if (m_frameObserver)
            m_frameObserver();
    }
}

void Harness::wait(double seconds)
{
    step(framesIn(seconds));
}

// The condition is tested before the first step and again after the last, so with 0 seconds it is
// still asked once.
bool Harness::waitUntil(const std::function<bool()>& condition, double seconds)
{
    const int deadline = m_frame + framesIn(seconds);
    while (!condition()) {
        if (m_frame >= deadline)
            return false;
        step();
    }
    return true;
}

void Harness::press(engine::Vec2 point)
{
    // Remembered so that release lifts the finger where it was last put.
    m_finger = point;
    engine::InputDispatcher::dispatchTouch(TouchPhase::Began, kFinger, point);
}

void Harness::moveFinger(engine::Vec2 point)
{
    m_finger = point;
    engine::InputDispatcher::dispatchTouch(TouchPhase::Moved, kFinger, point);
}

void Harness::release()
{
    engine::InputDispatcher::dispatchTouch(TouchPhase::Ended, kFinger, m_finger);
}

void Harness::slideTo(engine::Vec2 point, double seconds)
{
    // Each move covers an equal share of what is left: from 0 to 90 in three frames it goes to 30,
    // 60 and 90. The last move uses the target itself, so rounding cannot leave the finger beside
    // it. Even 0 seconds take one frame.
    for (int left = std::max(framesIn(seconds), 1); left > 0; --left) {
        moveFinger(left == 1 ? point : m_finger + (point - m_finger) / static_cast<float>(left));
        step();
    }
}

// The finger stays down for two frames, and one more passes after the release so that the game can
// respond before the caller looks.
void Harness::tap(engine::Vec2 point)
{
    press(point);
    step(kTapFrames);
    release();
    step();
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, double seconds)
{
    press(from);
    // Gives the touch a frame of its own before the first move.
    step();
    slideTo(to, seconds);
    release();
    step();
}

void Harness::back()
{
    engine::InputDispatcher::dispatchBackKey();
    step();
}

void Harness::type(std::string_view text)
{
    engine::TextInput::insertText(text);
    step();
}

void Harness::erase()
{
    engine::TextInput::deleteBackward();
    step();
}

// Draws the scene as it stands: no game time passes and the frame count stays the same. The target
// is made at the first draw and kept until quit.
int Harness::draw()
{
    if (!m_screen)
        m_screen = std::make_unique<engine::RenderTarget>(engine::winSize());
    m_screen->render([](engine::Renderer& renderer) { engine::Director::shared().draw(renderer); },
                     engine::withAlpha(engine::kBlack, engine::kOpaque));
    // Nothing is ever presented here, so nothing else waits for the frame. Without the wait the software renderer
    // keeps starting frames while earlier ones are still being rasterized, and holds each one in flight with the
    // textures it draws from: how much depends on how busy the machine is, and its heap stays grown.
    glFinish();
    return engine::Renderer::shared().drawCalls();
}

engine::Image Harness::screenshot()
{
    draw();
    return m_screen->readImage();
}

void Harness::saveShot(const std::string& directory, const std::string& name)
{
    // Comes before the check of the directory, so the frame is rendered and read back even when no
    // picture is kept.
    const engine::Image picture = screenshot();
    if (directory.empty())
        return;
    std::filesystem::create_directories(directory);
    if (const std::string path = fmt::format("{}/{}.png", directory, name); !picture.savePng(path))
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Harness::log() const
{
    // The copy is made under the lock, so the caller can go through it while other threads keep
    // logging.
    const std::lock_guard lock(m_record->mutex);
    return m_record->log;
}

int Harness::countLogLines(std::string_view part) const
{
    const std::lock_guard lock(m_record->mutex);
    // Counts lines, not occurrences; an empty part matches each line.
    return static_cast<int>(std::ranges::count_if(
        m_record->log, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

std::vector<std::string> Harness::errors() const
{
    const std::lock_guard lock(m_record->mutex);
    return m_record->errors;
}

std::vector<std::string> Harness::takeErrors()
{
    const std::lock_guard lock(m_record->mutex);
    // Hands over the errors and leaves the list empty, so a later call to errors reports only new
    // ones. The lines remain in the log.
    return std::exchange(m_record->errors, {});
}

int Harness::countSounds(std::string_view part) const
{
    const std::lock_guard lock(m_record->mutex);
    // Adds up the plays of the sounds whose name contains the part: "hit" with 3 plays of hit1 and
    // 2 of hit2 gives 5.
    int total = 0;
    for (const auto& [name, count] : m_record->sounds)
        total += name.find(part) != std::string::npos ? count : 0;
    return total;
}

} // namespace playtest
