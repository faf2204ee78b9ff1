/*
 * Runs the frame and the stack of scenes. Calls that alter the stack just record what is wanted;
 * `changeScene`, last in `step`, carries it out, so that a scene is not torn down in the middle of
 * its own update. While a replacement is pending, pushes and pops are ignored.
 */
#include "engine/scene/Director.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

Director& Director::shared()
{
    static auto* instance = new Director;
    return *instance;
}

void Director::replaceScene(Scene* scene)
{
    if (!verify(scene, "the scene is null"))
        return;
    discardStack();
    m_stack.emplace_back(scene);
    m_replacing = true;
}

void Director::pushScene(Scene* scene)
{
    if (verify(scene, "the scene is null") && !m_replacing)
        m_stack.emplace_back(scene);
}

void Director::popScene()
{
    if (m_replacing)
        return;
    // With one scene or none this ends the run instead, and the stack stays as it is.
    if (m_stack.size() <= 1) {
        end();
        return;
    }
    m_discarded.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
}

Node* Director::overlay()
{
    if (!m_overlay) {
        m_overlay.reset(Node::create());
        // Scene changes do not touch the overlay, so it has to enter here.
        m_overlay->onEnter();
    }
    return m_overlay;
}

void Director::step()
{
    if (m_paused)
        return;
    const auto dt = static_cast<float>(m_frameInterval);
    Scheduler::beginFrame();
    TextureCache::deliverArrivals();
    Node::advanceAll(dt);
    Scheduler::fireTimers(dt);
    releaseFrameObjects();
    changeScene();
}

void Director::discardStack()
{
    m_discarded.insert(m_discarded.end(), m_stack.rbegin(), m_stack.rend());
    m_stack.clear();
}

void Director::changeScene()
{
    // A scene covered by a push exits here but stays on the stack, and so is not cleaned up.
    if (m_running && (m_stack.empty() || m_stack.back() != m_running)) {
        m_running->onExit();
        m_running.reset();
    }
    // The list is emptied first, as a cleanup may discard more scenes; those wait for the next
    // call.
    for (RefPtr<Scene>& scene : std::exchange(m_discarded, {})) {
        // A scene can be both discarded and on the stack, as when the running one replaces itself.
        // It then carries on without exit or cleanup.
        if (std::find(m_stack.begin(), m_stack.end(), scene) == m_stack.end())
            scene->cleanup();
        scene.reset();
    }
    releaseFrameObjects();
    m_replacing = false;
    if (!m_running && !m_stack.empty()) {
        m_running = m_stack.back();
        m_running->onEnter();
        releaseFrameObjects();
    }
}

void Director::draw(Renderer& renderer)
{
    if (m_running)
        m_running->visit(renderer, Transform());
    if (m_overlay)
        m_overlay->visit(renderer, Transform());
}

void Director::shutDown()
{
    releaseFrameObjects();
    // `leaving` keeps the overlay alive through both calls, though the member is already null.
    if (const RefPtr<Node> leaving = std::exchange(m_overlay, nullptr)) {
        leaving->onExit();
        leaving->cleanup();
    }
    // A dying scene may ask for another.
    while (m_running || !m_stack.empty() || !m_discarded.empty()) {
        discardStack();
        changeScene();
    }
    m_paused = false;
    m_ended = false;
}

} // namespace engine
