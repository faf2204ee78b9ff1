// window_bench SCENE: the desktop host in a real window and in real time. It launches, flies the whole scene with a
// plane that cannot die and uses every weapon, and is then minimised. Without a sound device it mixes into a silent
// one, so that sounds are still decoded when they first play.
//
// Each frame of the fight is taken apart through linker wrappers, so that the game needs no hook for it: stepping,
// drawing and presenting, and on the main thread the first-time work that a frame may do (reading a resource,
// decoding a picture or sound, opening music, uploading a texture, compiling a program), its waits for saved files
// to reach the disk, and its longest draw call, which is where the software renderer builds the code for a new
// combination of blending and texture. The slowest frames, and those with the most work on the main thread, are
// listed with what they did and with the main thread's CPU time and forced switches, which tell a frame that worked
// long from one that waited for the processor.
#include "desktop/MainLoop.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "game/app/GameApplication.h"
#include "game/data/ItemNames.h"
#include "game/data/user/BKUserData.h"
#include "game/player/PlayerBase.h"
#include "game/screen/UiTrans.h"
#include "game/stage/GrivoGameMgr.h"
#include "playtest/harness/Sight.h"
#include "playtest/session/Session.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using engine::TouchPhase;
using playtest::kFramesPerSecond;

constexpr int kFramesBetweenLooks = 15;
constexpr int kFramesBetweenWeapons = 25 * kFramesPerSecond;
constexpr int kGunGrade = 5;
constexpr engine::Vec2 kSweepCentre(320, 200);
constexpr float kSweepWidth = 200;
constexpr std::chrono::seconds kMinimisedTime(5);

constexpr std::size_t kWorstFramesShown = 8;
constexpr double kLongFrameMilliseconds = 33;
constexpr int kIndicesPerQuad = 6;

// Set while statics are initialised, before main runs, so the launch time includes opening the
// window and the audio.
const Clock::time_point kProcessStart = Clock::now();
// Static initialisation runs on the thread that goes on to enter main.
const std::thread::id kMainThread = std::this_thread::get_id();
// Switched by the driver; while it is false, endFrame discards frames and reads are not listed by
// name.
bool fighting = false;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// What one frame did: the time from the previous frame's presentation to its own, and where it went.
struct Frame {
    double at = 0; ///< seconds into the fight
    double gap = 0;
    int steps = 0;
    double update = 0;
    double draw = 0;
    double present = 0;
    double cpu = 0;
    long forcedSwitches = 0;
    double reads = 0;
    double pictures = 0;
    double sounds = 0;
    double music = 0;
    double uploads = 0;
    double programs = 0;
    double syncs = 0;
    // A maximum over the frame's draw calls, where the other times are sums.
    double longestDrawCall = 0;
    int drawCalls = 0;
    long quads = 0;
    int resourcesRead = 0;
    std::string firstRead;
    long largestUpload = 0;
};

// Filled by the wrappers between two presentations, then moved to the list and reset by endFrame.
// It has no lock; Timed and wrappedRead leave it alone on other threads.
Frame current;
std::vector<Frame> frames;
std::vector<std::string> readInFight;

/// Adds the time until its end to a figure of the current frame, when it runs on the main thread.
class Timed {
public:
    // On another thread the figure becomes null, which turns the destructor into a no-op.
    explicit Timed(double Frame::*figure)
        : m_figure(std::this_thread::get_id() == kMainThread ? figure : nullptr)
    {
    }
    // A copy would add the same stretch of time a second time.
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;
    ~Timed()
    {
        // Times add up over a frame, and nested timers each count their full span: a picture
        // decoded during a step appears under both pictures and update. The parts therefore need
        // not sum to the gap.
        if (m_figure)
            current.*m_figure += millisecondsBetween(m_start, Clock::now());
    }

private:
    double Frame::*m_figure;
    Clock::time_point m_start = Clock::now();
};

// Counts only the calling thread, so it must be called on the thread whose work is wanted.
double threadCpuMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Involuntary context switches of the calling thread since it started; endFrame turns the running
// total into a figure for one frame.
long forcedSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

/// Closes the current frame at its presentation.
void endFrame(Clock::time_point now)
{
    // These statics take their first values on the first call, so the first frame's gap is zero
    // and its other differences are close to it.
    static Clock::time_point last = now;
    static double lastCpu = threadCpuMilliseconds();
    static long lastSwitches = forcedSwitches();
    const double cpu = threadCpuMilliseconds();
    const long switches = forcedSwitches();
    // The exchange hands back the old reading while storing the new one: presentations at 1000 ms
    // and 1016 ms give a gap of 16, and 1016 is kept for the next.
    current.gap = millisecondsBetween(std::exchange(last, now), now);
    current.cpu = cpu - std::exchange(lastCpu, cpu);
    current.forcedSwitches = switches - std::exchange(lastSwitches, switches);
    static Clock::time_point fightStart = now;
    // The start moves along with each presentation until the fight begins, so the first recorded
    // frame lies one gap into the fight.
    if (!fighting)
        fightStart = now;
    current.at = std::chrono::duration<double>(now - fightStart).count();
    if (fighting)
        frames.push_back(std::move(current));
    // Also done outside the fight, so that the work of loading and of the intro does not leak into
    // the first recorded frame.
    current = {};
}

// SDL copies the event into its queue and allows this from any thread, which the watcher thread
// relies on.
void pushEvent(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void touch(TouchPhase phase, engine::Vec2 point)
{
    engine::InputDispatcher::dispatchTouch(phase, 0, point);
}

// Plays the scene as a small state machine run by the node's update. m_phase points to the method
// for the present phase: awaitHome starts the scene, tapThroughIntro waits for control of the
// plane, and fight runs until a result screen appears. Then updates stop and a thread measures the
// minimised program and ends it.
class Driver : public engine::Node {
public:
    explicit Driver(int sceneId)
        : m_sceneId(sceneId)
    {
        scheduleUpdate();
    }

    void update(float /*dt*/) override
    {
        // Counts on through all phases and is never reset, so the intervals below are not aligned
        // with the start of the fight.
        ++m_frame;
        (this->*m_phase)();
    }

private:
    static bool sees(std::string_view name) { return playtest::Sight::classes().contains(name); }

    void awaitHome()
    {
        playtest::Session::markFirstRunSeen();
        if (!sees("UIHome"))
            return;
        fmt::print("launch to the home screen: {:.0f} ms\n", millisecondsBetween(kProcessStart, Clock::now()));
        BKUserData::setCurrentUsePlane(ItemName::kBf109);
        UiTrans::shareUiTrans()->TransScene(m_sceneId);
        m_phase = &Driver::tapThroughIntro;
    }

    void tapThroughIntro()
    {
        // There may be no plane yet after the scene change, so its absence just means trying again
        // later.
        PlayerBase* plane = playtest::Session::plane();
        if (!plane || m_frame % kFramesBetweenLooks != 0)
            return;
        // While the intro runs, this touch is ended at once and makes a tap. Once the plane can be
        // flown it is left down, because the Moved touches sent by fight need a finger that has
        // begun.
        touch(TouchPhase::Began, kSweepCentre);
        if (!GrivoGameMgr::shareGrivoGameMgr()->isPlaying() || plane->isfreezed()) {
            touch(TouchPhase::Ended, kSweepCentre);
            return;
        }
        plane->setMgGrade(kGunGrade);
        fighting = true;
        m_phase = &Driver::fight;
    }

    void fight()
    {
        PlayerBase& plane = *playtest::Session::plane();
        plane.recoverBlood();
        // A sine of the time in seconds: one sweep there and back takes 2π, about 6.3 seconds of
        // steps, and x runs from 320 - 200 = 120 to 320 + 200 = 520.
        touch(TouchPhase::Moved,
              kSweepCentre + engine::Vec2(kSweepWidth * std::sin(static_cast<float>(m_frame) / kFramesPerSecond), 0));
        if (m_frame % kFramesBetweenWeapons == 0)
            plane.startPower();
        // Falls halfway between two uses of the power, so the two never start on the same frame:
        // at 12.5 s of the frame count, then every 100 s.
        if (m_frame % (4 * kFramesBetweenWeapons) == kFramesBetweenWeapons / 2)
            GrivoGameMgr::shareGrivoGameMgr()->PlayerBBFire();
        // Looking for the result screens is limited to every fifteenth frame, which keeps the
        // search out of most of the measured frames.
        if (m_frame % kFramesBetweenLooks == 0 && (sees("UiAchieveP1") || sees("UIBossRanking"))) {
            // Recording ends first, so that neither the frame that ends the fight nor the idle
            // time after it is counted.
            fighting = false;
            unscheduleUpdate();
            minimise();
        }
    }

    void minimise()
    {
        // Only the event is sent, the window itself is not asked to minimise; what is measured is
        // how the main loop responds to it.
        pushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
        // A thread of its own, since the main loop has to go on running, idle, while it is being
        // measured.
        m_watcher = std::jthread([] {
            // Leaves the loop a second to settle before the measurement starts.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            // Processor time of the whole process; this thread sleeps through it and adds next to
            // nothing. 0.05 s used in 5 s prints as 1.00 %.
            const std::clock_t start = std::clock();
            std::this_thread::sleep_for(kMinimisedTime);
            const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            fmt::print("minimised: {:.2f} % of a core\n", 100 * seconds / kMinimisedTime.count());
            pushEvent(SDL_QUIT);
        });
    }

    int m_sceneId;
    int m_frame = 0;
    void (Driver::*m_phase)() = &Driver::awaitHome;
    // Its destructor joins, so destroying the driver early waits until the sleeps are over, up to
    // about six seconds.
    std::jthread m_watcher;
};

std::string describe(const Frame& frame)
{
    std::string text = fmt::format(
        "{:6.1f} ms at {:5.1f} s: {} step(s) {:.1f}, drawing {:.1f}, presenting {:.1f}; CPU {:.1f}, "
        "{} forced switch(es)",
        frame.gap, frame.at, frame.steps, frame.update, frame.draw, frame.present, frame.cpu, frame.forcedSwitches);
    if (frame.drawCalls > 0)
        text += fmt::format("; {} quads in {} draw calls", frame.quads, frame.drawCalls);
    const std::pair<const char*, double> parts[] = {
        {"reading", frame.reads},        {"pictures", frame.pictures},
        {"sounds", frame.sounds},        {"music", frame.music},
        {"uploads", frame.uploads},      {"programs", frame.programs},
        {"saving to disk", frame.syncs}, {"longest draw call", frame.longestDrawCall},
    };
    for (const auto& [name, milliseconds] : parts) {
        // Figures are printed to one decimal, so this drops the parts that would show as 0.0 or
        // barely more.
        if (milliseconds >= 0.1)
            text += fmt::format(", {} {:.1f}", name, milliseconds);
    }
    if (frame.largestUpload > 0)
        text += fmt::format("; largest upload {} pixels", frame.largestUpload);
    if (frame.resourcesRead > 0)
        text += fmt::format("; read {} resource(s), first {}", frame.resourcesRead, frame.firstRead);
    return text;
}

// Sorts a copy, which keeps the recorded frames in order of time for the next list. Only the
// leading places are sorted, largest figure first, and a fight with fewer frames than that lists
// them all.
void listWorst(std::string_view title, double Frame::*figure)
{
    std::vector<Frame> worst = frames;
    const auto shown = static_cast<std::ptrdiff_t>(std::min(kWorstFramesShown, worst.size()));
    std::ranges::partial_sort(worst, worst.begin() + shown, std::ranges::greater(), figure);
    fmt::print("{}:\n", title);
    for (const Frame& frame : std::span(worst).first(static_cast<std::size_t>(shown)))
        fmt::print("  {}\n", describe(frame));
}

void report()
{
    std::vector<double> gaps(frames.size());
    std::ranges::transform(frames, gaps.begin(), &Frame::gap);
    // The gaps follow one another without holes, so their sum is the length of the fight.
    const double seconds = std::accumulate(gaps.begin(), gaps.end(), 0.0) / 1000;
    // Ascending order makes the percentile a plain index: of 1000 gaps, number 990 is taken, and
    // the last is the longest.
    std::ranges::sort(gaps);
    fmt::print("fight: {:.0f} s at {:.1f} frames a second; gap: 99th percentile {:.1f} ms, longest {:.1f} ms\n",
               seconds, static_cast<double>(gaps.size()) / seconds, gaps.at(gaps.size() * 99 / 100), gaps.back());
    fmt::print("frames over {:.0f} ms: {}\n", kLongFrameMilliseconds,
               std::ranges::count_if(frames, [](const Frame& frame) { return frame.gap > kLongFrameMilliseconds; }));
    listWorst("slowest frames", &Frame::gap);
    listWorst("frames with the most work on the main thread", &Frame::cpu);
    fmt::print("resources read on the main thread during the fight: {}\n",
               readInFight.empty() ? "none" : fmt::format("{}", fmt::join(readInFight, ", ")));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, hence the division.
    fmt::print("peak memory: {} MB\n", usage.ru_maxrss / 1024);
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names
extern "C" {
// With the linker's wrap option, calls to a function arrive at its __wrap_ name, and __real_
// reaches the original. Each wrapper must pass on its arguments and result unchanged.
void __real_SDL_GL_SwapWindow(SDL_Window* window);
SDL_Surface* __real_IMG_LoadPNG_RW(SDL_RWops* source);
SDL_Surface* __real_IMG_LoadJPG_RW(SDL_RWops* source);
Mix_Chunk* __real_Mix_LoadWAV_RW(SDL_RWops* source, int freeSource);
Mix_Music* __real_Mix_LoadMUSType_RW(SDL_RWops* source, Mix_MusicType type, int freeSource);
void __real_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels);
void __real_glCompileShader(GLuint shader);
void __real_glLinkProgram(GLuint program);
void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
int __real_fsync(int descriptor);

void __wrap_SDL_GL_SwapWindow(SDL_Window* window)
{
    {
        // The inner block ends this timer before endFrame runs; otherwise the time would be added
        // to the next frame, after the reset.
        const Timed timed(&Frame::present);
        __real_SDL_GL_SwapWindow(window);
    }
    endFrame(Clock::now());
}

SDL_Surface* __wrap_IMG_LoadPNG_RW(SDL_RWops* source)
{
    const Timed timed(&Frame::pictures);
    return __real_IMG_LoadPNG_RW(source);
}

SDL_Surface* __wrap_IMG_LoadJPG_RW(SDL_RWops* source)
{
    const Timed timed(&Frame::pictures);
    return __real_IMG_LoadJPG_RW(source);
}

Mix_Chunk* __wrap_Mix_LoadWAV_RW(SDL_RWops* source, int freeSource)
{
    const Timed timed(&Frame::sounds);
    return __real_Mix_LoadWAV_RW(source, freeSource);
}

Mix_Music* __wrap_Mix_LoadMUSType_RW(SDL_RWops* source, Mix_MusicType type, int freeSource)
{
    const Timed timed(&Frame::music);
    return __real_Mix_LoadMUSType_RW(source, type, freeSource);
}

void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels)
{
    // Widened to long before multiplying, so the product is not limited to the range of GLsizei.
    current.largestUpload = std::max(current.largestUpload, static_cast<long>(width) * height);
    const Timed timed(&Frame::uploads);
    __real_glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void __wrap_glCompileShader(GLuint shader)
{
    const Timed timed(&Frame::programs);
    __real_glCompileShader(shader);
}

void __wrap_glLinkProgram(GLuint program)
{
    const Timed timed(&Frame::programs);
    __real_glLinkProgram(program);
}

int __wrap_fsync(int descriptor)
{
    const Timed timed(&Frame::syncs);
    return __real_fsync(descriptor);
}

// Measured by hand rather than with Timed, because the longest call is wanted and not the sum.
void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    const Clock::time_point start = Clock::now();
    __real_glDrawElements(mode, count, type, indices);
    current.longestDrawCall = std::max(current.longestDrawCall, millisecondsBetween(start, Clock::now()));
    ++current.drawCalls;
    current.quads += count / kIndicesPerQuad;
}
}

// The asm label ties this declaration to the mangled name of Files::read. A change to that
// function's signature changes the name, and the label has to follow.
std::optional<std::string>
realRead(std::string_view name) asm("__real__ZN6engine5Files4readB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE");
std::optional<std::string> wrappedRead(std::string_view name) asm(
    "__wrap__ZN6engine5Files4readB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE");
// A member function receives its object as a hidden first argument under this ABI, so a free
// function taking the runtime first can stand in for it.
void realStep(engine::Runtime* runtime) asm("__real__ZN6engine7Runtime4stepEv");
void wrappedStep(engine::Runtime* runtime) asm("__wrap__ZN6engine7Runtime4stepEv");
void realDraw(engine::Runtime* runtime,
              const engine::Viewport& viewport) asm("__real__ZN6engine7Runtime4drawERKNS_8ViewportE");
void wrappedDraw(engine::Runtime* runtime,
                 const engine::Viewport& viewport) asm("__wrap__ZN6engine7Runtime4drawERKNS_8ViewportE");
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

std::optional<std::string> wrappedRead(std::string_view name)
{
    if (std::this_thread::get_id() == kMainThread) {
        // The count is raised for every read, but only the one that finds it at zero leaves its
        // name.
        if (current.resourcesRead++ == 0)
            current.firstRead = name;
        if (fighting)
            readInFight.emplace_back(name);
    }
    const Timed timed(&Frame::reads);
    return realRead(name);
}

void wrappedStep(engine::Runtime* runtime)
{
    // Several steps may fall between two presentations; their times add up in the same figure.
    ++current.steps;
    const Timed timed(&Frame::update);
    realStep(runtime);
}

void wrappedDraw(engine::Runtime* runtime, const engine::Viewport& viewport)
{
    const Timed timed(&Frame::draw);
    realDraw(runtime, viewport);
}

int main(int argc, char** argv)
try {
    // Declared first and so destroyed last: the directory outlives the window and the runtime.
    const playtest::TemporaryDirectory saves;
    engine::Files::setWritablePath(saves.path());
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            fmt::print(stderr, "error: {}\n", line);
    });

    desktop::Window window;
    engine::Runtime runtime({playtest::builtResourceDirectory(), [] { return true; }});
    // SDL reads the driver's name from the environment when audio is opened, so the variable is
    // set before the second attempt. If that fails too, the run goes on without sound.
    if (!engine::Audio::open()) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fmt::print("sound: {}\n", engine::Audio::open() ? "into a silent device" : "none");
    }
    runtime.launch(std::make_unique<GameApplication>());
    // The scene is 1 unless an argument names another; text that is not a number throws and ends
    // in the handler below.
    engine::Director::shared().overlay()->addChild(engine::make<Driver>(argc > 1 ? std::stoi(argv[1]) : 1));
    // Returns only when the loop ends, so the report sees a finished list of frames.
    desktop::MainLoop(window, runtime).run();
    report();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
