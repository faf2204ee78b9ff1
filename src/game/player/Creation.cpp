/*
 * Gathers numbered sprite frames from the frame cache, and blanks sprites that should draw
 * nothing.
 */
#include "game/player/Creation.h"

#include "engine/scene/Sprite.h"

FrameSeries findFrames(const std::string& prefix, int first, int last, fmt::format_string<const std::string&> failure)
{
    FrameSeries frames;
    for (int number = first; number <= last; ++number) {
        const std::string name = fmt::format("{}{}.png", prefix, number);
        engine::SpriteFrame* frame = engine::FrameCache::find(name);
        if (!frame) {
            engine::logError(failure, name);
            // One missing frame empties the whole series, so callers get the full range or
            // nothing.
            return {};
        }
        frames.push_back(frame);
    }
    return frames;
}

void showNothing(engine::Sprite& sprite)
{
    sprite.initWithFile(kBlankPicture);
    sprite.setTextureRect({});
}
