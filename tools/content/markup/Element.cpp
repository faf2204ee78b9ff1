/*
 * Reads XML into a tree of plain Element values, gives typed access to their attributes and writes
 * them out again. parseXml() has convert() copy the parser's tree, so nothing refers to the parsed
 * document afterwards. The typed getters rest on get() and on the word parsers toNumber() and
 * toColor(). Bad input ends in fail(), which is given the element's place so that the message can
 * point to the source.
 */
#include "content/markup/Element.h"

#include "content/core/Error.h"

#include <tinyxml2.h>

#include <charconv>

namespace content {

namespace {

// The elements of a tree share one copy of the file's name.
Element convert(const tinyxml2::XMLElement& source, const std::shared_ptr<const std::string>& file)
{
    Element element{.name = source.Name(), .file = file, .line = source.GetLineNum()};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.push_back({attribute->Name(), attribute->Value()});
    // Text becomes a child with an empty name, in its place among the elements, and appendXml
    // tells it by that. Comments and other nodes are dropped.
    for (const auto* child = source.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement())
            element.children.push_back(convert(*child->ToElement(), file));
        else if (child->ToText())
            element.children.push_back({.name = "", .text = child->Value(), .file = file, .line = child->GetLineNum()});
    }
    return element;
}

void appendEscaped(std::string& xml, std::string_view text)
{
    // One pass over the characters keeps the "&" of a new entity from being escaped again.
    // Attribute values are written in double quotes, so an apostrophe can stay.
    for (char character : text) {
        if (character == '&')
            xml += "&amp;";
        else if (character == '<')
            xml += "&lt;";
        else if (character == '"')
            xml += "&quot;";
        else
            xml += character;
    }
}

void appendStartTag(std::string& xml, const Element& element)
{
    xml.append("<").append(element.name);
    for (const auto& [name, value] : element.attributes) {
        xml.append(" ").append(name).append("=\"");
        appendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
}

void appendXml(std::string& xml, const Element& element)
{
    if (element.name.empty())
        return appendEscaped(xml, element.text);
    appendStartTag(xml, element);
    for (const Element& child : element.children)
        appendXml(xml, child);
    xml.append("</").append(element.name).append(">");
}

} // namespace

std::string Element::place() const
{
    // An element without a file is placed by its own name instead.
    return fmt::format("{}:{}", file ? *file : name, line);
}

// The pointer leads into the attribute list, so a later set() may leave it dangling.
const std::string* Element::find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void Element::set(std::string_view attribute, std::string value)
{
    // The old entry is removed and the new one added at the end, so an attribute that is set again
    // moves to the last place in the written tag.
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute; });
    attributes.push_back({std::string(attribute), std::move(value)});
}

const std::string& Element::get(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    if (!value)
        fail(place(), "<{}> needs the attribute \"{}\"", name, attribute);
    return *value;
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const
{
    // Returns a copy, unlike the other get(), because the fallback may be a temporary.
    return has(attribute) ? get(attribute) : std::string(fallback);
}

float Element::number(std::string_view attribute, std::optional<float> fallback) const
{
    // The fallback covers a missing attribute, not a malformed one, which still fails. Without a
    // fallback the attribute is required.
    return fallback && !has(attribute) ? *fallback : toNumber(get(attribute));
}

int Element::integer(std::string_view attribute, std::optional<int> fallback) const
{
    // Halves are rounded away from zero, so 2.5 gives 3 and -2.5 gives -3. The value passes
    // through a float, which holds whole numbers exactly up to 16777216.
    return fallback && !has(attribute) ? *fallback : static_cast<int>(std::lround(number(attribute)));
}

Rgba Element::color(std::string_view attribute, std::optional<Rgba> fallback) const
{
    return fallback && !has(attribute) ? *fallback : toColor(get(attribute));
}

std::vector<float> Element::numbers(std::string_view attribute, std::size_t count) const
{
    std::vector<float> values;
    for (const std::string& word : split(get(attribute)))
        values.push_back(toNumber(word));
    // The count must match exactly; surplus numbers fail just as missing ones do.
    if (values.size() != count)
        fail(place(), "\"{}\" takes {} numbers", attribute, count);
    return values;
}

float Element::toNumber(std::string_view word) const
{
    const std::optional<double> value = parseNumber(word);
    if (!value)
        fail(place(), "\"{}\" is not a number", word);
    return static_cast<float>(*value);
}

Rgba Element::toColor(std::string_view word) const
{
    const std::optional<Rgba> value = parseColor(word);
    if (!value)
        fail(place(), "\"{}\" is not a colour such as #rrggbb", word);
    return *value;
}

void Element::allowOnly(std::string_view allowed) const
{
    for (const Attribute& attribute : attributes) {
        if (!isAmong(attribute.name, allowed))
            fail(place(), "<{}> has no attribute \"{}\"; it takes: {}", name, attribute.name, allowed);
    }
}

bool Element::contains(std::string_view names) const
{
    // The element itself counts, not just what it holds. Text children never match, because
    // isAmong refuses an empty word.
    return isAmong(name, names)
           || std::ranges::any_of(children, [&](const Element& child) { return child.contains(names); });
}

Element parseXml(std::string_view text, const std::string& file)
{
    tinyxml2::XMLDocument document;
    // Text that holds just a comment parses without an error but has no root element, so that is
    // tested too.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        fail(fmt::format("{}:{}", file, document.ErrorLineNum()), "not well-formed XML ({})", document.ErrorName());
    return convert(*document.RootElement(), std::make_shared<const std::string>(file));
}

std::string toXml(const Element& element)
{
    std::string xml;
    appendXml(xml, element);
    return xml;
}

std::string startTag(const Element& element)
{
    std::string xml;
    appendStartTag(xml, element);
    return xml;
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is no number, and neither is a word with a leading
    // blank or plus sign. from_chars accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    constexpr std::string_view kBlanks = " \t\n";
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The piece goes together with the separator after it. The last piece has none, so the
        // length is limited to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // Pieces are trimmed and blank ones dropped, so "a; ;b" split at ";" gives just "a" and
        // "b".
        if (const std::size_t first = piece.find_first_not_of(kBlanks); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
    }
    return pieces;
}

bool isAmong(std::string_view word, std::string_view list)
{
    // A hit inside a longer word is passed over and the search goes on: "w" in "row w" is found at
    // 2, rejected, and accepted at 4. An empty word is refused first, since find() would match it
    // anywhere. Words in the list must be parted by spaces; a tab or line break does not count.
    for (std::size_t at = list.find(word); !word.empty() && at != list.npos; at = list.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' '))
            return true;
    }
    return false;
}

} // namespace content
