/*
 * Collects the frames by numbered name from the frame cache and repeats them endlessly; the first
 * name not found ends the search, so a loop with gaps is never returned.
 */
#include "game/stage/FrameLoop.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

engine::Action* createFrameLoop(std::string_view prefix, int count, float secondsPerFrame, std::string_view complaint)
{
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("{}{}.png", prefix, i);
        frames.push_back(engine::FrameCache::find(name));
        if (!frames.back()) {
            engine::logError("{} the fileName is {}", complaint, name);
            return nullptr;
        }
    }
    return engine::repeatForever(engine::animate(frames, secondsPerFrame));
}
