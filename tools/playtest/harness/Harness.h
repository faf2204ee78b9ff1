#pragma once

#include "engine/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RenderTarget;
}

namespace playtest {

class OffscreenContext;

/// The harness counts time in the engine's steps, whose default rate the game keeps.
inline constexpr int kFramesPerSecond = engine::Director::kDefaultFramesPerSecond;

/// The resource package of this build.
std::string builtResourceDirectory();

/// A new empty directory, removed with all that it holds when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

/// A host without a display, a sound device or a real clock: one seed gives one run. One exists at a time.
/// It makes a GL context only if something is drawn.
class Harness {
public:
    struct Options {
        std::string resourceDirectory = builtResourceDirectory();
        std::string dataDirectory = {}; ///< a temporary one when empty
        unsigned seed = 1;
        bool echoLog = false; ///< errors are always echoed
    };

    /// Throws when the data directory cannot be written to.
    explicit Harness(const Options& options);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    engine::Runtime& runtime() { return *m_runtime; }
    /// Runs the exit teardown now, so that what it logs and saves can be looked at.
    void quit();

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until the condition holds. False when it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    int frame() const { return m_frame; }
    /// How long the last step took in real time.
    double lastStepMilliseconds() const { return m_lastStepMilliseconds; }
    /// Called after every step.
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

    /// One finger. These three take no time.
    void press(engine::Vec2 point);
    void moveFinger(engine::Vec2 point);
    void release();
    /// Moves the finger that is down a little each frame.
    void slideTo(engine::Vec2 point, double seconds);
    /// Each of these ends with a step, so that what it started has begun.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    void type(std::string_view text);
    void erase();

    /// Draws the present frame with the real renderer, and returns the number of draw calls.
    int draw();
    engine::Image screenshot();
    /// Draws, and unless `directory` is empty saves the picture there as `name`.png. Throws when it cannot.
    void saveShot(const std::string& directory, const std::string& name);

    /// Every line logged so far.
    std::vector<std::string> log() const;
    int countLogLines(std::string_view part) const;
    /// The missing resources, failed assertions and GL errors so far.
    std::vector<std::string> errors() const;
    /// The same, and forgets them: for a test that provokes one.
    std::vector<std::string> takeErrors();
    /// How often effects whose names contain `part` were played.
    int countSounds(std::string_view part) const;

private:
    struct Record;

    std::optional<TemporaryDirectory> m_temporaryData;
    std::unique_ptr<Record> m_record;
    std::unique_ptr<OffscreenContext> m_context;
    std::optional<engine::Runtime> m_runtime;
    std::unique_ptr<engine::RenderTarget> m_screen;
    std::function<void()> m_frameObserver;
    engine::Vec2 m_finger;
    int m_frame = 0;
    double m_lastStepMilliseconds = 0;
};

} // namespace playtest
