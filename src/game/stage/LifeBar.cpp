/*
 * Builds a life bar from two sprites, a background and a foreground laid over it, and shows the
 * life left by cutting the foreground's texture rectangle. init has to run before setProcess,
 * since it records the uncut width.
 */
#include "game/stage/LifeBar.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace {

constexpr float kEmptyBelow = 0.00001f;

enum Piece : int { Background, Foreground };

/// The piece is held by its left edge, which therefore stays put when it is cut.
engine::Sprite* addPiece(LifeBar& bar, Piece piece, int style)
{
    auto* sprite = engine::Sprite::createWithFrameName(
        fmt::format("life_bar_{}{}.png", piece == Background ? "bg" : "fg", style == LifeBar::kEnemyStyle ? 0 : 1));
    if (sprite) {
        sprite->setAnchorPoint({0, 0.5f});
        // Half the width to the left centres the piece on the bar despite its left anchor.
        sprite->setPosition(-sprite->getTextureRect().width / 2, 0);
        bar.addChild(sprite, piece, piece);
    }
    return sprite;
}

} // namespace

bool LifeBar::init(int style, int ownerId)
{
    m_ownerId = ownerId;
    engine::FrameCache::addSheet(kSheet, kTexture);
    initWithTexture(engine::TextureCache::load(kTexture), engine::Rect());
    addPiece(*this, Background, style);
    m_foreground = addPiece(*this, Foreground, style);
    if (m_foreground)
        m_fullWidth = static_cast<int>(m_foreground->getTextureRect().width);
    return true;
}

void LifeBar::setProcess(float fraction)
{
    if (!m_foreground) {
        engine::logError("LifeBar::setProcess get sprite err!");
        return;
    }
    engine::Rect shown = m_foreground->getTextureRect();
    // Works from the recorded full width, as the current one may already be cut. With 200, a
    // fraction of 0.25 shows 50, and 1.3 is held to 200.
    shown.width = fraction >= kEmptyBelow ? static_cast<float>(m_fullWidth) * std::min(fraction, 1.0f) : 0;
    m_foreground->setTextureRect(shown);
}
