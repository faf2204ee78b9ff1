#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace engine {

/// Runs the scenes. Every change of scene takes effect at the end of the frame.
class Director {
public:
    static Director& shared();

    /// The steps in a second until the application says otherwise.
    static constexpr int kDefaultFramesPerSecond = 60;

    /// The design resolution: the size that is stretched over the view.
    Size getWinSize() const { return m_designSize; }
    void setDesignResolution(Size size) { m_designSize = size; }
    /// The seconds of one step, which every update is given.
    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// Null before the first scene has entered.
    Scene* getRunningScene() const { return m_running; }
    /// Also starts the first scene. The old one exits, is cleaned up and is destroyed before the new one enters,
    /// and so is any that it covers. Pushes and pops are ignored until then: they come from scenes that are leaving.
    void replaceScene(Scene* scene);
    /// The covered scene exits without clean-up, and enters again at the pop.
    void pushScene(Scene* scene);
    /// Popping the last scene ends the program.
    void popScene();

    /// A node that always runs, and is drawn over every scene.
    Node* overlay();

    /// While paused, a step does nothing.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    /// Asks the host to end the program after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// One frame: texture arrivals, actions, updates, timers, then any change of scene.
    void step();
    void draw(Renderer& renderer);
    /// Exits and destroys every scene.
    void shutDown();

private:
    void discardStack();
    void changeScene();

    // A portrait phone, until the application says otherwise.
    static constexpr Size kDefaultDesignSize{640, 960};
    static constexpr double kDefaultFrameInterval = 1.0 / kDefaultFramesPerSecond;

    Size m_designSize = kDefaultDesignSize;
    double m_frameInterval = kDefaultFrameInterval;
    std::vector<RefPtr<Scene>> m_stack;
    std::vector<RefPtr<Scene>> m_discarded;
    RefPtr<Scene> m_running;
    RefPtr<Node> m_overlay;
    bool m_replacing = false;
    bool m_paused = false;
    bool m_ended = false;
};

inline Size winSize()
{
    return Director::shared().getWinSize();
}

} // namespace engine
