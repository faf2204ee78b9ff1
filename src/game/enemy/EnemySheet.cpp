/*
 * Turns an enemy's number, a series and an index into file and frame names, and looks the frames
 * up in the engine's frame cache. `load` registers the sheet there, and the lookups search only
 * the cache, so loading has to come first. `frames` builds on `findFrame` and makes the result all
 * or nothing.
 */
#include "game/enemy/EnemySheet.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace EnemySheet {
namespace {

std::string path(int enemyId, std::string_view extension)
{
    return fmt::format("role/enemy/{0}/enemy_{0}.{1}", enemyId, extension);
}

// Series and index are joined without a separator: enemy 7, series "dw", index 2 gives
// enemy_7_dw2.png.
std::string frameName(int enemyId, std::string_view series, int index)
{
    return fmt::format("enemy_{}_{}{}.png", enemyId, series, index);
}

} // namespace

std::string image(int enemyId)
{
    return path(enemyId, "jpeg");
}

bool load(int enemyId)
{
    return engine::FrameCache::addSheet(path(enemyId, "plist"), image(enemyId));
}

std::optional<std::vector<engine::SpriteFrame*>> frames(int enemyId, std::string_view series, int first, int last,
                                                        std::string_view caller)
{
    std::vector<engine::SpriteFrame*> found;
    // A range whose `last` is below `first` gives an empty list, which still counts as a result.
    for (int index = first; index <= last; ++index) {
        engine::SpriteFrame* frame = findFrame(enemyId, series, index);
        if (!frame) {
            engine::logError("{} get spriteFrame err! the file is {}", caller, frameName(enemyId, series, index));
            return std::nullopt;
        }
        found.push_back(frame);
    }
    return found;
}

engine::SpriteFrame* findFrame(int enemyId, std::string_view series, int index)
{
    return engine::FrameCache::find(frameName(enemyId, series, index));
}

void showBlank(engine::Sprite& sprite, std::string_view picture)
{
    if (sprite.initWithFile(picture))
        sprite.setTextureRect({0, 0, 1, 1});
}

} // namespace EnemySheet
