/*
 * Maps the progress of a timed action to a sprite frame, one pass of the frames per duration.
 * `setFrames` serves both the first start and a restart, and `update` rewinds the clock while
 * passes remain.
 */
#include "game/combat/PlaneAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/util/GeometryUtil.h"

#include <algorithm>

PlaneAction* PlaneAction::create(const FrameList& frames, float delay, int passes)
{
    PlaneAction* action = engine::create<PlaneAction>(frames, delay, passes);
    if (!action)
        engine::log("PlaneAction::createaction err!");
    return action;
}

bool PlaneAction::init(const FrameList& frames, float delay, int passes)
{
    return setFrames(frames, delay, passes, "PlaneAction::init the frames count is 0");
}

void PlaneAction::restartActionWith(const FrameList& frames, float delay, int passes)
{
    setFrames(frames, delay, passes, "PlaneAction::restartActionWith the frames count is 0");
}

bool PlaneAction::setFrames(const FrameList& frames, float delay, int passes, const char* complaintIfEmpty)
{
    const bool allFrames = std::ranges::all_of(frames, [](const engine::SpriteFrame* frame) { return frame; });
    // Both checks precede the assignments, so a refused list leaves the running animation intact.
    // An empty list passes the first check and gets the caller's message from the second.
    if (!engine::verify(allFrames, "element type is wrong!") || !engine::verify(!frames.empty(), complaintIfEmpty))
        return false;
    m_frames = frames;
    m_frameDelay = delay;
    m_endless = passes == kEndless;
    m_passesLeft = std::max(passes, 0);
    return initWithDuration(delay * static_cast<float>(frames.size()));
}

void PlaneAction::update(float progress)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(m_target);
    if (!sprite || m_frames.empty())
        return;
    if (!GeometryUtil::isZero(progress - 1)) {
        // With 4 frames, progress 0.6 gives 2.4 and so frame 2. Negative progress is raised to 0
        // because converting a negative float to an unsigned index is undefined.
        const auto index = static_cast<std::size_t>(static_cast<float>(m_frames.size()) * std::max(progress, 0.0f));
        sprite->setDisplayFrame(m_frames[std::min(index, m_frames.size() - 1)]);
        return;
    }
    // A count of 3 rewinds at 2 and at 1 and rests at 0, which makes three passes; counts of 0 and
    // 1 both play once.
    m_passesLeft = std::max(m_passesLeft - 1, 0);
    if (m_endless || m_passesLeft > 0)
        initWithDuration(m_duration);
    sprite->setDisplayFrame(m_frames.back());
}

PlaneAction* PlaneAction::clone() const
{
    return create(m_frames, m_frameDelay, m_passesLeft);
}

PlaneAction* PlaneAction::reverse() const
{
    return create({m_frames.rbegin(), m_frames.rend()}, m_frameDelay, m_passesLeft);
}
