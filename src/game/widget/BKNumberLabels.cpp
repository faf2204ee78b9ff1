/*
 * Draws a number as tagged sprites inside a shared batch. init looks up the digit rectangles once;
 * after that, each change of text or position hides the label's sprites and lays the text out
 * anew. Sprites are found again by tag and reused, so a redraw creates one only for an index not
 * used before.
 */
#include "game/widget/BKNumberLabels.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

// Labels that share a batch need base tags at least this far apart, or they hide and reuse each
// other's sprites.
constexpr int kTagRange = 100;
constexpr float kPopSeconds = 0.05F;
constexpr float kPopScale = 1.5F;

} // namespace

BKNumberLabels* BKNumberLabels::create(SpriteBatch* batch, int baseTag, std::string_view frameFormat)
{
    return engine::create<BKNumberLabels>(batch, baseTag, frameFormat);
}

bool BKNumberLabels::init(SpriteBatch* batch, int baseTag, std::string_view frameFormat)
{
    constexpr std::string_view kDigitMark = "%d";
    const std::size_t mark = frameFormat.find(kDigitMark);
    if (!batch || mark == std::string_view::npos)
        return false;

    m_batch = batch;
    m_baseTag = baseTag;
    for (std::size_t digit = 0; digit < m_digitRects.size(); ++digit) {
        // Each digit starts from a fresh copy of the format, so mark stays valid: "n_%d.png"
        // becomes "n_7.png" for 7.
        const std::string name = std::string(frameFormat).replace(mark, kDigitMark.size(), std::to_string(digit));
        if (const SpriteFrame* frame = FrameCache::get(name))
            m_digitRects[digit] = frame->getRect();
    }
    // The width of the 0 serves as the step for every character.
    m_advance = m_digitRects[0].width;
    return true;
}

void BKNumberLabels::setString(std::string_view text)
{
    m_text = std::string(text.substr(0, kTagRange - 1));
    updateString();
}

void BKNumberLabels::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
    updateString();
}

void BKNumberLabels::updateString()
{
    // Hides the whole range first, so that going from "120" to "95" leaves no third digit behind.
    // Stopping the actions keeps an unfinished pop from moving a sprite after it has been placed
    // again. Sprites are added only after this loop, not while the children are being walked.
    for (Node* child : m_batch->getChildren()) {
        if (child->getTag() >= m_baseTag && child->getTag() < m_baseTag + kTagRange) {
            child->setVisible(false);
            child->stopAllActions();
        }
    }
    createFontChars();
}

void BKNumberLabels::createFontChars()
{
    int index = 0;
    int advance = 0;
    for (const char character : m_text) {
        const bool isDigit = character >= '0' && character <= '9';
        const Rect rect = isDigit ? m_digitRects[static_cast<std::size_t>(character - '0')] : Rect();
        // Cut to whole pixels at each step: a width of 10.5 gives 10, 20, 30. Adding before
        // placing puts the first character one step right of m_x.
        advance = static_cast<int>(static_cast<float>(advance) + m_advance);
        const Vec2 rest(m_x + advance, static_cast<float>(m_y) - rect.height / 2);

        Sprite* sprite = digitSprite(index, rect);
        sprite->setPosition(rest);
        if (m_animate) {
            // Spreads the row to 1.5 times its spacing, measured from m_x. With a width of 20,
            // index 0 goes from 20 to 0 and back, and index 3 from 80 to 90 and back.
            const Vec2 spread(static_cast<float>(m_x) + kPopScale * m_advance * static_cast<float>(index), rest.y);
            sprite->runAction(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1)));
            sprite->runAction(sequence(moveTo(kPopSeconds, spread), moveTo(kPopSeconds, rest)));
        }
        ++index;
    }
}

Sprite* BKNumberLabels::digitSprite(int index, const Rect& rect)
{
    auto* sprite = m_batch->getChildByTag<Sprite>(m_baseTag + index);
    if (!sprite) {
        sprite = Sprite::createWithTexture(m_batch->getTexture(), rect);
        m_batch->addChild(sprite, 0, m_baseTag + index);
    }
    // A reused sprite may have been stopped in mid-pop, so its scale is reset along with its
    // picture.
    sprite->setTextureRect(rect);
    sprite->setVisible(true);
    sprite->setOpacity(kOpaque);
    sprite->setScale(1);
    return sprite;
}
