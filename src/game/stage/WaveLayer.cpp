/*
 * Covers the screen with five rows of looping wave sprites and reuses them to make an unending
 * field. `init` puts one sprite in each row at a random column, and after `startMove` each
 * `update` passes its distance to `moveWave`. The recycling there relies on `m_waveList` staying
 * ordered from bottom to top.
 */
#include "game/stage/WaveLayer.h"

#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "game/data/Random.h"
#include "game/data/ResourceMgr.h"
#include "game/stage/FrameLoop.h"

#include <algorithm>

namespace {

constexpr const char* kSheet = "map/wave/wave.plist";
constexpr const char* kTexture = "map/wave/wave.jpeg";
constexpr int kFrameCount = 30;
constexpr float kFrameTime = 0.1f;

constexpr int kRowCount = 5;
constexpr int kRowHeight = 300;
constexpr int kColumnCount = 11;
constexpr int kColumnWidth = 32;
/// The frames are wider than the screen by all the columns, and taller than a row, where they blend into the next.
constexpr engine::Vec2 kOverhang{(kColumnCount - 1) * kColumnWidth, 40};
constexpr float kAtBottom = 0.00001f;

engine::Vec2 randomPlaceInRow(int row)
{
    return {Random::below(kColumnCount) * kColumnWidth, row * kRowHeight};
}

} // namespace

WaveLayer* WaveLayer::create()
{
    auto* layer = engine::create<WaveLayer>();
    if (!layer)
        engine::logError("WaveLayer::create err!");
    return layer;
}

bool WaveLayer::init()
{
    // Waves that were not loaded ahead are loaded here, since the frame loop below needs the
    // sheet's frames.
    if (!ResourceMgr::shareResourceMgr()->isResLoaded(kTexture)) {
        engine::log("WaveLayer::init the wave res is not loading");
        engine::FrameCache::addSheet(kSheet, kTexture);
    }
    const engine::Action* loop =
        createFrameLoop("wave_", kFrameCount, kFrameTime, "WaveLayer::init() get spriteframe err");
    if (!loop || !SpriteBatch::init(kTexture))
        return false;

    // A wave's x lies between 0 and 320, so this shift puts its left edge between -320 and 0, and
    // the extra width of the frame still reaches the right side.
    setPosition(-kOverhang);
    for (int row = 0; row < kRowCount; ++row) {
        auto* wave = engine::Sprite::createWithFrameName("wave_0.png");
        wave->setAnchorPoint({0, 0});
        wave->setPosition(randomPlaceInRow(row));
        // `loop` serves as a pattern, and each wave runs its own copy.
        wave->runAction(loop->clone());
        addChild(wave);
        m_waveList.push_back(wave);
    }
    return true;
}

void WaveLayer::moveWave(float distance)
{
    if (m_waveList.empty()) {
        engine::logError("WaveLayer::moveWave m_waveList is err!");
        return;
    }
    // When the second wave reaches 0, the first lies a full row lower, at -300. It moves to 4 *
    // 300 = 1200, one row above the wave at 900, and becomes the last in the list. This happens
    // before the shift, so the moved wave takes the step with the others.
    if (m_waveList[1]->getPositionY() < kAtBottom) {
        std::rotate(m_waveList.begin(), m_waveList.begin() + 1, m_waveList.end());
        m_waveList.back()->setPosition(randomPlaceInRow(kRowCount - 1));
    }
    for (engine::Node* wave : m_waveList)
        wave->setPositionY(wave->getPositionY() - distance);
}
