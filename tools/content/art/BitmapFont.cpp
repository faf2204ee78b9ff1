#include "content/art/BitmapFont.h"

#include "content/art/PictureStep.h"
#include "content/art/Sheet.h"
#include "content/core/Digest.h"
#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/raster/Png.h"
#include "content/text/Typeface.h"
#include "engine/core/Utf8.h"

namespace content {

namespace {

/// Room around a glyph for its outline and shadow.
constexpr int kPadding = 4;
/// As fractions of the font size.
constexpr float kBaseline = 0.95f;
constexpr float kGlyphHeight = 1.2f;

struct Glyph {
    unsigned code;
    int advance;
};

std::map<char32_t, std::string> charactersOf(const Element& font, const std::filesystem::path& sources,
                                             const Typeface& typeface)
{
    std::string text = readFile(sources / font.get("text"));
    typeface.require(text, font.get("text"));
    for (char ascii = ' '; ascii <= '~'; ++ascii)
        text += ascii;
    std::map<char32_t, std::string> characters;
    for (const std::string& character : splitCharacters(text, font.place())) {
        if (engine::Utf8::codePoint(character) >= ' ')
            characters[engine::Utf8::codePoint(character)] = character;
    }
    return characters;
}

/// The font's other attributes, such as "fill" and "outline", are those of each glyph's picture.
Element glyphPicture(Element font, const std::string& character, int advance)
{
    const float size = font.number("font-size");
    std::erase_if(font.attributes,
                  [](const Attribute& attribute) { return isAmong(attribute.name, "text line-height spacing"); });
    font.set("size", fmt::format("{} {}", advance + 2 * kPadding, std::lround(size * kGlyphHeight) + 2 * kPadding));
    font.set("origin", fmt::format("{} {}", kPadding, kPadding + std::lround(size * kBaseline)));
    font.children = {{"text", {}, {{.name = "", .text = character}}}};
    return font;
}

} // namespace

Job bitmapFontJob(const Element& font, const std::filesystem::path& sources, const Typeface& typeface)
{
    const std::string path = font.get("path");
    const std::string texture = withExtension(path, ".png");
    const int size = font.integer("font-size");
    const int lineHeight = font.integer("line-height", std::lround(size * kGlyphHeight));

    std::vector<Glyph> glyphs;
    std::vector<Step> steps;
    for (const auto& [code, character] : charactersOf(font, sources, typeface)) {
        const int advance = static_cast<int>(std::lround(typeface.advance(code) * size));
        glyphs.push_back({code, advance + font.integer("spacing", 0)});
        steps.push_back(pictureStep(glyphPicture(font, character, advance)));
    }

    const auto assemble = [=, family = typeface.family()](const std::vector<std::string>& pictures) {
        const PackedSheet sheet = packSheet(pictures, path);
        std::string text =
            fmt::format("info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=0,0\n"
                        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
                        "page id=0 file=\"{}\"\nchars count={}\n",
                        family, size, lineHeight, std::lround(size * kBaseline), sheet.texture.width(),
                        sheet.texture.height(), std::filesystem::path(texture).filename().string(), glyphs.size());
        for (std::size_t index = 0; index < glyphs.size(); ++index) {
            const FrameRect& frame = sheet.places[index];
            text += fmt::format(
                "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                glyphs[index].code, frame.x, frame.y, frame.width, frame.height, -kPadding, -kPadding,
                glyphs[index].advance);
        }
        return Package{{path, text}, {texture, encodePng(sheet.texture)}};
    };
    return {
        path, *font.file,
        digest({assemblyDigest(), toolDigest("tools/content/text/"), toolDigest("src/engine/core/Utf8"), toXml(font)}),
        assemble, std::move(steps)};
}

} // namespace content
