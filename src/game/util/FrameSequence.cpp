/*
 * Adds a sheet to the frame cache and collects a run of numbered frames from it by name.
 */
#include "game/util/FrameSequence.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

std::vector<engine::SpriteFrame*> loadFrameSequence(const std::string& sheet, std::string_view prefix, int count,
                                                    std::string_view caller)
{
    engine::FrameCache::addSheet(sheet + ".plist", sheet + ".jpeg");
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        const std::string name = fmt::format("{}_{}.png", prefix, i);
        engine::SpriteFrame* frame = engine::FrameCache::find(name);
        if (!frame) {
            engine::logError("{} get spriteFrame err! the file is {}", caller, name);
            // Frames already found are dropped, so position i of a non-empty result is the frame
            // numbered i. A count of 0 also gives an empty result, but without a log.
            return {};
        }
        frames.push_back(frame);
    }
    return frames;
}
