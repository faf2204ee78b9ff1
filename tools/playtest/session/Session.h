#pragma once

#include "playtest/harness/Harness.h"

class PlayerBase;

namespace playtest {

/// The real game in a harness. The game keeps state in statics, so a process has one session in its life.
/// The shortcuts throw `std::runtime_error` when the game does not get where they lead.
class Session : public Harness {
public:
    /// Launches the game; the logo is about to show.
    explicit Session(const Options& options);

    /// Waits until the loading scene has read the saves and tables, which is before it asks for the first screen.
    /// Saved state can be changed from then on.
    void waitForSaves();
    /// Marks the first-run dialog and the three guides as seen.
    void skipFirstRun();
    static void markFirstRunSeen();
    /// Waits out the loading scene.
    void waitForFrontEnd();

    /// Goes straight to a stage (0 to 36) with the current plane, and waits until it is loaded.
    void enterStage(int sceneId);
    /// Taps through the opening story and the dialogue until the plane obeys.
    void skipIntro();

    /// Null outside a stage.
    static PlayerBase* plane();

    /// Steps until the condition holds, or throws that the game did not do `what`.
    void require(const std::function<bool()>& condition, std::string_view what);
};

} // namespace playtest
