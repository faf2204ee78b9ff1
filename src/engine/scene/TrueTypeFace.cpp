/*
 * Opens the font face once for each whole pixel size and uses it to measure, wrap and paint text.
 * The open faces sit in one shared map, and callers hold pointers into it until closeAll empties
 * it. Wrapping measures with the font that also paints, so a line is broken by the width it is
 * painted with.
 */
#include "engine/scene/TrueTypeFace.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr float kLargestSize = 256;
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。！？：；、）”’》…";
constexpr std::u32string_view kNeverLast = U"(（“‘《";

std::map<int, TrueTypeFace>& openFaces()
{
    static auto* faces = new std::map<int, TrueTypeFace>;
    return *faces;
}

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

std::string withoutTrailingBlanks(std::string line)
{
    // For a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

const TrueTypeFace* TrueTypeFace::atSize(float size)
{
    // Sizes 23.6 and 24.2 both become 24 and share a face; 300 becomes 256.
    const auto pixels = static_cast<int>(std::lround(std::clamp(size, 1.0F, kLargestSize)));
    if (const auto found = openFaces().find(pixels); found != openFaces().end())
        return &found->second;
    TTF_Font* font =
        TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(Files::fullPath(kResource).c_str(), pixels) : nullptr;
    if (!font) {
        logError("Missing or malformed font: {}", kResource);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Map nodes stay where they are when others are added, so pointers handed out earlier stay
    // valid.
    return &openFaces().emplace(pixels, TrueTypeFace(font)).first->second;
}

void TrueTypeFace::closeAll()
{
    for (const auto& [size, face] : openFaces())
        TTF_CloseFont(face.m_font);
    openFaces().clear();
    if (TTF_WasInit())
        TTF_Quit();
}

int TrueTypeFace::lineHeight() const
{
    return TTF_FontHeight(m_font);
}

int TrueTypeFace::widthOf(const std::string& line) const
{
    int width = 0;
    TTF_SizeUTF8(m_font, line.c_str(), &width, nullptr);
    return width;
}

std::vector<std::string> TrueTypeFace::wrap(std::string_view text, float width) const
{
    std::vector<std::string> lines(1);
    // The byte offset of the last allowed break in the current line; 0 means none. With room for
    // four letters, "ab cd" overflows at "d" while this is 3, so the line is cut into "ab" and
    // "cd".
    std::size_t lastBreak = 0;
    char32_t previous = 0;
    for (const std::string_view character : Utf8::characters(text)) {
        const char32_t code = Utf8::codePoint(character);
        std::string& line = lines.back();
        const std::size_t before = line.size();
        if (mayBreakBetween(std::exchange(previous, code), code))
            lastBreak = before;
        if (code == U'\n') {
            lines.emplace_back();
            lastBreak = 0;
            continue;
        }
        line += character;
        if (width > 0 && before > 0 && code != U' ' && static_cast<float>(widthOf(line)) > width) {
            // Without an allowed break the cut falls just before the character that overflowed.
            const std::size_t cut = lastBreak > 0 ? std::exchange(lastBreak, 0) : before;
            std::string rest = line.substr(cut);
            // Must precede the push_back, which may move the strings and leave the reference
            // dangling.
            line = withoutTrailingBlanks(line.substr(0, cut));
            lines.push_back(std::move(rest));
        }
    }
    return lines;
}

void TrueTypeFace::paint(const std::string& line, Image& canvas, int x, int y) const
{
    const SDL_Color white{kOpaque, kOpaque, kOpaque, kOpaque};
    const std::optional<Image> glyphs = toImage(Surface(TTF_RenderUTF8_Blended(m_font, line.c_str(), white)));
    if (!glyphs)
        return;
    for (int row = std::max(0, -y); row < std::min(glyphs->height(), canvas.height() - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(glyphs->width(), canvas.width() - x); ++column) {
            std::uint8_t& alpha = canvas.at(x + column, y + row).a;
            // The larger alpha wins, so overlapping lines do not erase each other.
            alpha = std::max(alpha, glyphs->at(column, row).a);
        }
    }
}

} // namespace engine
