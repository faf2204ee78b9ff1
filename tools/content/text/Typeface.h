#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

/// Splits UTF-8 text into its characters. Throws Error, naming `place`, when it is not UTF-8.
std::vector<std::string> splitCharacters(std::string_view text, std::string_view place);

/// Which characters a font has, and how wide they are.
class Typeface {
public:
    /// Throws Error when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);

    const std::string& family() const { return m_family; }

    /// The advance of a character that the font has, as a fraction of the font size.
    float advance(char32_t character) const { return m_advances.at(character); }

    /// Throws Error, naming `place`, unless the font can show all of `text`.
    void require(std::string_view text, std::string_view place) const;

private:
    std::string m_family;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace content
