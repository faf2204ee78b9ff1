#pragma once

#include "playtest/harness/Sight.h"
#include "playtest/session/Session.h"

namespace playtest {

/// The planes in the order of the home screen's pages, which is that of their prices.
const std::vector<std::string>& planesByPage();

/// Finds its way through the screens by tapping what it sees. Throws `std::runtime_error` when it cannot.
class Navigator {
public:
    explicit Navigator(Session& session)
        : m_session(session)
    {
    }

    static bool sees(std::string_view className);
    /// Waits for a screen, and for it to settle.
    void await(std::string_view className);
    void tapWidget(std::string_view name);

    /// From the logo, through the welcome if there is one.
    void reachHome();
    /// From the home screen, with the current plane. A campaign or boss-mode stage must be the newest unlocked one.
    void startStage(int sceneId);
    /// From a campaign stage's result, until the next stage has begun or the home screen shows.
    void leaveResult();

    /// From a stage that has just begun, through the pause menu.
    void abandonStage();

    /// These start and end on the home screen.
    void turnToPlane(const std::string& plane);
    void upgrade(const std::vector<std::string>& gradeKeys);

private:
    void tap(const std::function<Sight::Nodes()>& find, std::string_view what);
    void awaitStage();

    Session& m_session;
};

} // namespace playtest
