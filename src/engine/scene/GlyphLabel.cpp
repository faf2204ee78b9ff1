/*
 * Draws text as one quad per glyph, cut from a single picture. A change of text runs the
 * subclass's `layOut`, which pairs source rectangles with corners in the label's own space, and
 * `draw` then replays that list each frame. Picture, cell size and font must therefore be in place
 * before `setString` is called.
 */
#include "engine/scene/Label.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/BitmapFont.h"

#include <algorithm>

namespace engine {

void GlyphLabel::draw(Renderer& renderer, const Transform& toWorld)
{
    const Transform aligned = onWholePixels(toWorld);
    const Color4 color = withAlpha(getColor(), getOpacity());
    for (const auto& [source, corner] : m_placed)
        renderer.drawQuad(makeQuad(aligned, {corner, source.size()}, *m_texture, source, color), m_texture);
}

bool AtlasLabel::init(std::string_view text, std::string_view picture, Size cell, char firstCharacter)
{
    m_texture.reset(TextureCache::load(picture));
    if (!m_texture || !verify(cell.width >= 1 && cell.height >= 1, "an atlas needs cells of some size"))
        return false;
    m_cell = cell;
    m_firstCharacter = firstCharacter;
    setString(text);
    return true;
}

void AtlasLabel::layOut()
{
    // Whole cells only. A picture narrower than a cell gives 0 columns, so the range check below
    // fails before anything is divided by `columns`.
    const auto columns = static_cast<int>(m_texture->size().width / m_cell.width);
    const auto rows = static_cast<int>(m_texture->size().height / m_cell.height);
    m_placed.clear();
    Vec2 pen;
    for (const char character : getString()) {
        const int cell = character - m_firstCharacter;
        if (cell >= 0 && cell < columns * rows) {
            // With 4 columns and '0' first, '7' is cell 7: column 3, row 1 from the picture's top.
            const Vec2 place(cell % columns, cell / columns);
            m_placed.push_back({{Vec2(place.x * m_cell.width, place.y * m_cell.height), m_cell}, pen});
        } else {
            logError("Missing glyph: {} has no cell for '{}'", m_texture->name(), character);
        }
        pen.x += m_cell.width;
    }
    setContentSize({pen.x, m_cell.height});
}

bool BitmapLabel::init(std::string_view text, std::string_view font)
{
    m_font.reset(engine::create<BitmapFont>(font));
    if (!m_font)
        return false;
    m_texture.reset(m_font->texture());
    setString(text);
    return true;
}

void BitmapLabel::layOut()
{
    // Counted first because y grows upwards and the pen starts at the top: "A\nB" with a line
    // height of 20 starts at 40 and drops to 20.
    const auto rows = static_cast<float>(std::ranges::count(getString(), '\n') + 1);
    Size size(0, rows * m_font->lineHeight());
    Vec2 pen(0, size.height);
    m_placed.clear();
    for (const std::string_view character : Utf8::characters(getString())) {
        if (character == "\n") {
            pen = {0, pen.y - m_font->lineHeight()};
        } else if (const BitmapFont::Glyph* glyph = m_font->find(Utf8::codePoint(character))) {
            // The pen marks the row's top, while a corner is the glyph's lower left. From 40, an
            // offset of 3 and a height of 12 give 25.
            m_placed.push_back({glyph->source, pen + Vec2(glyph->offset.x, -glyph->offset.y - glyph->source.height)});
            pen.x += glyph->advance;
            size.width = std::max(size.width, pen.x);
        } else {
            logError("Missing glyph: {} has no '{}'", m_texture->name(), character);
        }
    }
    setContentSize(size);
}

} // namespace engine
