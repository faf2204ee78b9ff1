#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The words of one line of a scenario, taken from the left. Blanks separate them, double quotes keep a word
/// together (with \n for a line feed), and # starts a comment. What cannot be read throws `std::runtime_error`.
class Words {
public:
    explicit Words(std::string_view line);

    bool atEnd() const { return m_next == m_words.size(); }
    bool nextIsNumber() const;
    /// Takes the next word only if it is `word`.
    bool accept(std::string_view word);

    std::string text();
    double number();
    int integer() { return static_cast<int>(number()); }
    engine::Vec2 point();
    void expectEnd() const;

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

std::optional<double> toNumber(std::string_view word);

} // namespace playtest
