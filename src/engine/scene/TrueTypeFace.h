#pragma once

#include "engine/render/Image.h"

#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

/// The package's one TrueType face, at one size.
class TrueTypeFace {
public:
    static constexpr std::string_view kResource = "font/text.ttc";

    /// Null, with an error logged, when the face is missing or malformed. Valid until `closeAll`.
    static const TrueTypeFace* atSize(float size);
    static void closeAll();

    int lineHeight() const;
    int widthOf(const std::string& line) const;
    /// Breaks at line feeds and, for a positive `width`, at blanks and between Chinese characters.
    std::vector<std::string> wrap(std::string_view text, float width) const;
    /// Lays the line's coverage into the alpha of `canvas`, with its upper left at (x, y).
    void paint(const std::string& line, Image& canvas, int x, int y) const;

private:
    explicit TrueTypeFace(_TTF_Font* font)
        : m_font(font)
    {
    }

    _TTF_Font* m_font;
};

} // namespace engine
