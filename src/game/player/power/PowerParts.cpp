/*
 * Registers a sprite sheet and returns its picture's name for the caller to keep.
 */
#include "game/player/power/PowerParts.h"

#include "engine/render/SpriteFrame.h"

std::string loadPowerSheet(const std::string& stem, const char* extension)
{
    std::string picture = stem + extension;
    engine::FrameCache::addSheet(stem + ".plist", picture);
    return picture;
}
