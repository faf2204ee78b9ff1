#pragma once

#include "content/raster/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct Attribute {
    std::string name;
    std::string value;
};

/// A node of an art source. The typed getters throw an Error that names the node's place.
struct Element {
    /// Empty for a run of text.
    std::string name;
    std::vector<Attribute> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};
    std::shared_ptr<const std::string> file = {};
    int line = 0;

    /// As "art/logo.xml:12".
    std::string place() const;

    const std::string* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    void set(std::string_view attribute, std::string value);

    /// The value of an attribute that must be there.
    const std::string& get(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback) const;
    float number(std::string_view attribute, std::optional<float> fallback = {}) const;
    int integer(std::string_view attribute, std::optional<int> fallback = {}) const;
    Rgba color(std::string_view attribute, std::optional<Rgba> fallback = {}) const;
    /// Exactly `count` numbers, with spaces between them.
    std::vector<float> numbers(std::string_view attribute, std::size_t count) const;

    /// One word of an attribute's value as a number or a colour.
    float toNumber(std::string_view word) const;
    Rgba toColor(std::string_view word) const;

    /// Throws unless every attribute is among the `allowed`, which are names with spaces between them.
    void allowOnly(std::string_view allowed) const;

    /// Whether this node or one below it has one of the `names`, which have spaces between them.
    bool contains(std::string_view names) const;
};

/// The root of an XML document; `file` names it in messages.
Element parseXml(std::string_view text, const std::string& file);
std::string toXml(const Element& element);
/// The element's start tag alone.
std::string startTag(const Element& element);

std::optional<double> parseNumber(std::string_view text);
/// The trimmed pieces between any of the `separators`, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\n");
/// Whether `word` is in a list of words with spaces between them.
bool isAmong(std::string_view word, std::string_view list);

} // namespace content
