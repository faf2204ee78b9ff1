/*
 * Ties the engine's shared parts to the life of one object: the constructor hands over the
 * resource folder and the context source, and the destructor takes the parts down in a fixed
 * order. Stepping and drawing are separate, so a host can run several steps for one picture.
 */
#include "engine/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/TrueTypeFace.h"

namespace engine {

Runtime::Runtime(Options options)
{
    Files::setResourceRoot(std::move(options.resourceDirectory));
    Renderer::shared().setContextSource(std::move(options.makeContext));
}

Runtime::~Runtime()
{
    // The loader thread and the requests that it serves go first: they refer to what follows.
    TextureCache::shutDown();
    Director::shared().shutDown();
    m_application.reset();
    releaseFrameObjects();

    Audio::shutDown();
    Settings::unload();
    FrameCache::clear();
    TextureCache::shutDown();
    TrueTypeFace::closeAll();
    Renderer::shared().shutDown();
}

bool Runtime::launch(std::unique_ptr<Application> application)
{
    // Kept even when launch gives up; the destructor then destroys it, after the director has shut
    // down.
    m_application = std::move(application);
    return m_application->launch();
}

void Runtime::step()
{
    // The clock moves first, so that what runs in the step sees the new time.
    Clock::advance(Director::shared().getFrameInterval());
    Director::shared().step();
}

void Runtime::draw(const Viewport& viewport)
{
    Renderer& renderer = Renderer::shared();
    if (!renderer.prepare())
        return;
    renderer.begin(viewport, winSize(), withAlpha(kBlack, kOpaque));
    Director::shared().draw(renderer);
    renderer.end();
}

void Runtime::enterBackground()
{
    // A host may report the same change twice, as when a window is both minimised and hidden; only
    // the first report gets through.
    if (std::exchange(m_inBackground, true))
        return;
    InputDispatcher::cancelTouches();
    if (m_application)
        m_application->enterBackground();
}

void Runtime::enterForeground()
{
    if (std::exchange(m_inBackground, false) && m_application)
        m_application->enterForeground();
}

bool Runtime::hasEnded() const
{
    return Director::shared().hasEnded();
}

} // namespace engine
