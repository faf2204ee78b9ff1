/*
 * Splits a scenario line into words and hands them out from left to right. The constructor does
 * all the splitting, so an unclosed quote is found before any word is used. After that the reading
 * methods only move m_next forward; a copy of the object therefore keeps its own place, which lets
 * a caller read the same words again.
 */
#include "playtest/scenario/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace playtest {
namespace {

std::string withLineFeeds(std::string_view quoted)
{
    std::string text(quoted);
    // The search goes on from the line feed just put in, which cannot be part of another match.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

Words::Words(std::string_view line)
{
    while (true) {
        // On a line of nothing but blanks the search gives npos, and the minimum then removes the
        // whole rest.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        if (line.front() != '"') {
            // A `#` or quote inside a word is kept: `a#b` is one word.
            m_words.emplace_back(line.substr(0, line.find_first_of(" \t")));
            line.remove_prefix(m_words.back().size());
            continue;
        }
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos)
            throw std::runtime_error("a quote is not closed");
        m_words.push_back(withLineFeeds(line.substr(1, close - 1)));
        line.remove_prefix(close + 1);
    }
}

bool Words::nextIsNumber() const
{
    return !atEnd() && toNumber(m_words[m_next]);
}

bool Words::accept(std::string_view word)
{
    const bool matches = !atEnd() && m_words[m_next] == word;
    m_next += matches ? 1 : 0;
    return matches;
}

std::string Words::text()
{
    if (atEnd())
        throw std::runtime_error("the line ends too early");
    return m_words[m_next++];
}

double Words::number()
{
    // The word is taken even when it turns out not to be a number.
    const std::string word = text();
    if (const std::optional<double> value = toNumber(word))
        return *value;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

engine::Vec2 Words::point()
{
    const double x = number();
    return {x, number()};
}

void Words::expectEnd() const
{
    if (!atEnd())
        throw std::runtime_error(fmt::format("\"{}\" is one word too many", m_words[m_next]));
}

// The whole word has to be used up, so `12px` is no number. from_chars takes a minus sign but no
// leading plus, and ignores the locale.
std::optional<double> toNumber(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

} // namespace playtest
