/*
 * Keeps up to two shared layers of crater sprites, which move down until they are low enough to be
 * dropped. Each crater is both a child of its layer, to be drawn, and an entry in m_holes, to be
 * moved, so adding and removing must change both.
 */
#include "game/effect/HoleNode.h"

#include "game/effect/HoleSprite.h"
#include "game/util/Singleton.h"

namespace {

constexpr const char* kCraterPicture = "effect/hole/0.jpeg";
constexpr float kLowestY = -50;

Singleton<HoleNode> instances[HoleNode::kLayerCount];

} // namespace

HoleNode* HoleNode::shareHoleNode(int index)
{
    return index >= 0 && index < kLayerCount ? instances[index].get(engine::create<HoleNode>) : nullptr;
}

bool HoleNode::getHoleNodeInitFlag()
{
    return instances[0].exists();
}

bool HoleNode::getHoleNodeExInitFlag()
{
    return instances[1].exists();
}

void HoleNode::destroyInstance()
{
    for (Singleton<HoleNode>& instance : instances)
        instance.destroy();
}

bool HoleNode::init()
{
    // Without its picture the layer still exists, and stays empty.
    SpriteBatch::init(kCraterPicture);
    return true;
}

void HoleNode::Add(float x, float y, float speed, float scale, int opacity)
{
    HoleSprite* hole = HoleSprite::create(getTexture());
    if (!hole)
        return;
    hole->setPosition(x, y);
    hole->startMove(speed);
    hole->setScale(scale);
    // Opacity has to lie in 0 to 255, since the cast wraps: 256 would become 0.
    hole->setOpacity(static_cast<std::uint8_t>(opacity));
    addChild(hole);
    m_holes.emplace_back(hole);
}

void HoleNode::clearAllHole()
{
    m_holes.clear();
    removeAllChildren();
}

void HoleNode::update(float dt)
{
    for (auto hole = m_holes.begin(); hole != m_holes.end();) {
        // Tested before the move, so a crater that passes -50 goes at the next call. The iterator
        // advances only in the other branch, because erase already returns the next crater.
        if ((*hole)->getPositionY() < kLowestY) {
            removeChild(*hole);
            hole = m_holes.erase(hole);
        } else {
            (*hole++)->update(dt);
        }
    }
}
