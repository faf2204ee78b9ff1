/*
 * Reads from a font file which characters it has and how wide they are, and checks texts against
 * that list. The constructor copies what it needs, so nothing of FreeType is held afterwards.
 */
#include "content/text/Typeface.h"

#include "content/core/Error.h"
#include "engine/core/Utf8.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <memory>

namespace content {

std::vector<std::string> splitCharacters(std::string_view text, std::string_view place)
{
    std::vector<std::string> characters;
    for (const std::string_view character : engine::Utf8::characters(text)) {
        // A real U+FFFD in the text takes three bytes, so a replacement of one byte can only stand
        // for a broken one.
        if (engine::Utf8::codePoint(character) == engine::Utf8::kReplacement && character.size() == 1)
            fail(place, "the text is not UTF-8");
        characters.emplace_back(character);
    }
    return characters;
}

Typeface::Typeface(const std::filesystem::path& file)
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees the face, so the face needs no owner of its own, even when
    // the constructor throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        fail(file.string(), "is not a font");

    m_family = face->family_name;
    FT_UInt glyph = 0;
    // FreeType ends the list of characters with glyph 0.
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
        // Without scaling, the advance is in font units: 512 of 1024 units to the em gives 0.5.
        m_advances[code] = static_cast<float>(units) / face->units_per_EM;
    }
}

void Typeface::require(std::string_view text, std::string_view place) const
{
    for (const std::string& character : splitCharacters(text, place)) {
        // Spaces and control characters such as tabs need no picture, so they are skipped.
        if (const char32_t code = engine::Utf8::codePoint(character); code > ' ' && !m_advances.contains(code))
            fail(place, "the font lacks \"{}\" (U+{:04X})", character, static_cast<unsigned>(code));
    }
}

} // namespace content
