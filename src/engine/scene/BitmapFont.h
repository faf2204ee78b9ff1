#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string_view>

namespace engine {

/// The glyphs of a text ".fnt" file, on the one picture that it names.
class BitmapFont : public Object {
public:
    struct Glyph {
        Rect source;
        Vec2 offset; ///< right and down from the pen at the top of the row
        float advance = 0;
    };

    /// False, with an error logged, when the file or its picture is missing or malformed.
    bool init(std::string_view file);

    Texture* texture() const { return m_texture; }
    float lineHeight() const { return m_lineHeight; }
    /// Null when the font lacks the character.
    const Glyph* find(char32_t character) const;

private:
    RefPtr<Texture> m_texture;
    float m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
