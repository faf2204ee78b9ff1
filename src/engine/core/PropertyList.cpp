/*
 * Turns the XML of a property list into a tree of PropertyList values and converts their text on
 * request. Loading reads the resource, parses the XML and descends from the first element inside
 * the plist root. One bad element anywhere makes the whole parse fail, so a caller gets a complete
 * tree or none. The conversions are done anew at each call and report bad text as a fallback or an
 * empty optional.
 */
#include "engine/core/PropertyList.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

namespace engine {
namespace {

/// The N finite numbers in `text`, whatever braces, commas and blanks stand between them.
template <std::size_t N>
std::optional<std::array<float, N>> numbersIn(std::string_view text)
{
    // With nothing but punctuation left the search gives npos, which the minimum turns into the
    // full length; removing more than that would be undefined.
    const auto skipPunctuation = [&] { text.remove_prefix(std::min(text.find_first_not_of("{}, \t\n"), text.size())); };
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        skipPunctuation();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    skipPunctuation();
    // Anything left over is a failure. "{{1,2},{3,4}}" gives four numbers for N = 4, but for N = 2
    // it leaves "3,4}}" and so gives none.
    return text.empty() ? std::optional(numbers) : std::nullopt;
}

std::string textOf(const tinyxml2::XMLElement& element)
{
    // Null for an element without text, such as an empty string element.
    const char* text = element.GetText();
    return text ? text : "";
}

} // namespace

// Builds the tree by recursion: read handles one element, and readContainer calls it for each
// child. It is a friend of PropertyList so that it can fill in the private fields.
class PropertyListReader {
public:
    static std::optional<PropertyList> read(const tinyxml2::XMLElement* element)
    {
        if (!element)
            return std::nullopt;
        const std::string_view kind = element->Name();
        if (kind == "dict" || kind == "array")
            return readContainer(*element, kind == "dict");
        PropertyList value;
        if (kind == "true" || kind == "false")
            value.m_text = kind == "true" ? "1" : "0";
        else if (kind == "string" || kind == "integer" || kind == "real")
            value.m_text = textOf(*element);
        else
            return std::nullopt;
        return value;
    }

private:
    static std::optional<PropertyList> readContainer(const tinyxml2::XMLElement& element, bool keyed)
    {
        PropertyList container;
        for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            std::string key;
            if (keyed) {
                if (std::string_view(child->Name()) != "key")
                    return std::nullopt;
                key = textOf(*child);
                // Null when a key comes last without a value; read then returns nothing, and the
                // loop is left before it could step on from null.
                child = child->NextSiblingElement();
            }
            std::optional<PropertyList> item = read(child);
            if (!item)
                return std::nullopt;
            // Entries of an array get an empty key. A key that occurs twice in a dictionary is
            // stored twice, and lookups find the first.
            item->m_key = std::move(key);
            container.m_items.push_back(std::move(*item));
        }
        return container;
    }
};

std::optional<PropertyList> PropertyList::load(std::string_view name)
{
    const std::optional<std::string> xml = Files::read(name);
    if (!xml)
        return std::nullopt;
    // Only the malformed case is logged here, since Files::read has already reported a missing
    // resource.
    std::optional<PropertyList> list = parse(*xml);
    if (!list)
        logError("Malformed property list: {}", name);
    return list;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    const tinyxml2::XMLElement* root = document.FirstChildElement("plist");
    return root ? PropertyListReader::read(root->FirstChildElement()) : std::nullopt;
}

bool PropertyList::has(std::string_view key) const
{
    return std::ranges::any_of(m_items, [&](const PropertyList& item) { return item.m_key == key; });
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    // Static, so the returned reference stays valid. It has no items, so a further lookup in it
    // gives the same empty value.
    static const PropertyList kAbsent;
    const auto found = std::ranges::find_if(m_items, [&](const PropertyList& item) { return item.m_key == key; });
    return found == m_items.end() ? kAbsent : *found;
}

float PropertyList::toFloat(float fallback) const
{
    const auto numbers = numbersIn<1>(m_text);
    return numbers ? numbers->front() : fallback;
}

int PropertyList::toInt(int fallback) const
{
    // Leaves fallback untouched when the text does not start with a number or the number does not
    // fit an int. Reading stops at the first other character: "12.7" gives 12.
    std::from_chars(m_text.data(), m_text.data() + m_text.size(), fallback);
    return fallback;
}

std::optional<Vec2> PropertyList::toPoint() const
{
    const auto numbers = numbersIn<2>(m_text);
    return numbers ? std::optional(std::make_from_tuple<Vec2>(*numbers)) : std::nullopt;
}

std::optional<Rect> PropertyList::toRect() const
{
    const auto numbers = toFourNumbers();
    return numbers ? std::optional(std::make_from_tuple<Rect>(*numbers)) : std::nullopt;
}

std::optional<std::array<float, 4>> PropertyList::toFourNumbers() const
{
    return numbersIn<4>(m_text);
}

} // namespace engine
