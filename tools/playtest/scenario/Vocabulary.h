#pragma once

#include "playtest/harness/Sight.h"
#include "playtest/scenario/Words.h"
#include "playtest/session/Session.h"

#include <map>
#include <stdexcept>
#include <variant>

// The words that scenarios use for the game's state; docs/playtest.md describes each.
namespace playtest {

template <typename Meaning>
using Glossary = std::map<std::string, Meaning, std::less<>>;

/// Takes the next word and gives its meaning. Throws when it has none.
template <typename Meaning>
const Meaning& lookUp(const Glossary<Meaning>& glossary, Words& words)
{
    const std::string word = words.text();
    const auto found = glossary.find(word);
    if (found == glossary.end())
        throw std::runtime_error("unknown word \"" + word + "\"");
    return found->second;
}

using Value = std::variant<double, std::string>;

/// Takes the words of a probe, such as `item 18`, and reads that state now.
Value readProbe(Session& session, Words& words);

/// Takes the words of a selector, such as `widget btn_start`, and gives what it finds now.
Sight::Nodes select(Words& words);

/// Takes the words that follow `set`, and changes that state.
void applySetting(Session& session, Words& words);

} // namespace playtest
