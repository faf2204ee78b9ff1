#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;
class TrueTypeFace;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// A node that shows UTF-8 text in its colour, anchored at its centre. Its content size follows the text.
class TextNode : public Node {
public:
    TextNode();

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

protected:
    /// Brings the content size and whatever is drawn up to date with the text.
    virtual void layOut() = 0;
    /// Text between pixels is blurred, so upright text at its own size is moved onto them.
    static Transform onWholePixels(Transform toWorld);

private:
    std::string m_text;
};

/// Text in the package's TrueType face, which every font name stands for.
class Label : public TextNode {
public:
    /// Null, with an error logged, when the face is missing. See `setDimensions` for `box`.
    static Label* create(std::string_view text, std::string_view font, float size, Size box = {},
                         TextAlign align = TextAlign::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);
    bool init(std::string_view text, float size);

    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    /// With a width, the text wraps: at blanks, and between Chinese characters. A side of 0 follows the text.
    void setDimensions(Size box);
    void setAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);
    /// A rim around the glyphs, for text over a busy picture. It adds nothing to the content size. The label's layers
    /// fade together, as one picture.
    void setOutline(int width, Color color);
    /// A soft shadow that spreads about `reach` pixels beyond the glyphs and their rim, drawn under both; the alpha of
    /// `color` is its strength at full opacity. Like the rim, it adds nothing to the content size.
    void setShade(int reach, Color4 color);
    /// A label with a rim or a shade paints its colour into its picture, so a change of colour paints it again.
    void setColor(Color color) override;
    /// The text as it is wrapped.
    const std::vector<std::string>& lines() const { return m_lines; }
    /// Where the text itself lies in the label's own space, placed in its box as aligned; rim and shade excluded.
    Rect textRect() const;

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void layOut() override;

private:
    void paint(const TrueTypeFace& face);
    /// With a rim or a shade, the one picture holds every layer in its colour.
    bool isLayered() const;
    /// Room around the text in its picture, for the rim and the shade.
    int margin() const;

    float m_fontSize = 0;
    Size m_box;
    Size m_textSize;
    TextAlign m_align = TextAlign::Centre;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    int m_outlineWidth = 0;
    Color m_outlineColor = kBlack;
    int m_shadeReach = 0;
    Color4 m_shadeColor;
    std::vector<std::string> m_lines;
    RefPtr<Texture> m_glyphs;
};

/// Text whose characters are rectangles of one picture.
class GlyphLabel : public TextNode {
public:
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    struct PlacedGlyph {
        Rect source;
        Vec2 corner;
    };

    RefPtr<Texture> m_texture;
    std::vector<PlacedGlyph> m_placed;
};

/// One row of text from a picture of equal cells that hold consecutive characters.
/// A character without a cell logs an error and leaves a gap.
class AtlasLabel : public GlyphLabel {
public:
    /// Null, with an error logged, when the picture is missing.
    static AtlasLabel* create(std::string_view text, std::string_view picture, int cellWidth, int cellHeight,
                              char firstCharacter)
    {
        return engine::create<AtlasLabel>(text, picture, Size(cellWidth, cellHeight), firstCharacter);
    }
    bool init(std::string_view text, std::string_view picture, Size cell, char firstCharacter);

protected:
    void layOut() override;

private:
    Size m_cell;
    char m_firstCharacter = '0';
};

/// Left-aligned text from a ".fnt" bitmap font. Only line feeds make rows.
/// A character that the font lacks logs an error and is left out.
class BitmapLabel : public GlyphLabel {
public:
    /// Null, with an error logged, when the font is missing or malformed.
    static BitmapLabel* create(std::string_view text, std::string_view font)
    {
        return engine::create<BitmapLabel>(text, font);
    }
    bool init(std::string_view text, std::string_view font);

protected:
    void layOut() override;

private:
    RefPtr<BitmapFont> m_font;
};

} // namespace engine
