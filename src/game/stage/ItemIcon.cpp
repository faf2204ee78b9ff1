/*
 * Registers the sheet, builds the nine-frame loop and plays it over the first frame; init fails
 * before setting a picture if the loop cannot be built.
 */
#include "game/stage/ItemIcon.h"

#include "engine/render/SpriteFrame.h"
#include "game/stage/FrameLoop.h"

namespace {

constexpr int kFrameCount = 9;
constexpr float kFrameTime = 0.05f;

} // namespace

bool ItemIcon::init(int ownerId)
{
    m_ownerId = ownerId;
    engine::FrameCache::addSheet(kSheet, kTexture);
    engine::Action* loop = createFrameLoop("item_", kFrameCount, kFrameTime, "ItemIcon::init get frame err!,");
    if (!loop)
        return false;
    initWithFrameName("item_0.png");
    runAction(loop);
    return true;
}
