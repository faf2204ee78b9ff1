/*
 * Reads a text font description line by line into a table of glyphs, then loads the picture that
 * it names. `init` sorts the lines by their first word and pulls values out of them with `field`
 * and `number`.
 */
#include "engine/scene/BitmapFont.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// The value of ` name=value` in a line, without any quotes; empty when there is none.
std::string_view field(std::string_view line, std::string_view name)
{
    // The leading space and the equals sign make the match exact: " x=" is found in neither "
    // xoffset=" nor " max=".
    const std::string label = fmt::format(" {}=", name);
    const std::size_t at = line.find(label);
    if (at == std::string_view::npos)
        return {};
    line.remove_prefix(at + label.size());
    if (line.starts_with('"'))
        return line.substr(1, line.find('"', 1) - 1);
    return line.substr(0, line.find(' '));
}

int number(std::string_view line, std::string_view name)
{
    const std::string_view text = field(line, name);
    int value = 0;
    // Empty text, or text that does not start with a number, leaves `value` at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

BitmapFont::Glyph readGlyph(std::string_view line)
{
    return {{number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
            {number(line, "xoffset"), number(line, "yoffset")},
            static_cast<float>(number(line, "xadvance"))};
}

} // namespace

bool BitmapFont::init(std::string_view file)
{
    const std::optional<std::string> text = Files::read(file);
    if (!text)
        return false;
    std::string picture;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // The space after each word matters: "char " does not match a line that starts with "chars
        // ".
        if (line.starts_with("common "))
            m_lineHeight = static_cast<float>(number(line, "lineHeight"));
        else if (line.starts_with("page "))
            picture = field(line, "file");
        else if (line.starts_with("char "))
            m_glyphs[static_cast<char32_t>(number(line, "id"))] = readGlyph(line);
    }
    // Checked after the loop, so the lines may come in any order. A font without a line height
    // still has 0 here and fails.
    if (m_lineHeight <= 0 || picture.empty() || m_glyphs.empty()) {
        logError("Malformed bitmap font: {}", file);
        return false;
    }
    m_texture.reset(TextureCache::load(Files::beside(file, picture)));
    return m_texture != nullptr;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    // Points into the font's own map, so it is good only while the font lives.
    return found == m_glyphs.end() ? nullptr : &found->second;
}

} // namespace engine
