/*
 * Turns an XML dialogue table into briefing lines and hands out growing prefixes of a line, broken
 * into rows, for typing. The constructor counts the characters once; getContentByLength clamps to
 * that count and works on whole UTF-8 characters, so none is cut apart.
 */
#include "game/hud/TalkNode.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <tinyxml2.h>

#include <algorithm>

namespace {

constexpr int kRowLength = 9;

} // namespace

// The count reads the member, not the moved-from parameter, so m_content must stay declared before
// m_length.
TalkNode::TalkNode(bool anchor, std::string content)
    : m_anchor(anchor)
    , m_content(std::move(content))
    , m_length(static_cast<int>(engine::Utf8::characters(m_content).size()))
{
}

std::vector<TalkNode> TalkNode::parseDialogue(std::string_view table, int id)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(table.data(), table.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::logError("The dialogue table is malformed: {}", document.ErrorStr());
        return {};
    }

    std::vector<TalkNode> lines;
    for (const auto* dialogue = document.RootElement()->FirstChildElement(); dialogue;
         dialogue = dialogue->NextSiblingElement()) {
        int dialogueId = 0;
        // An entry without a readable id is skipped; several entries with the wanted id are joined
        // in file order.
        if (dialogue->QueryIntAttribute("id", &dialogueId) != tinyxml2::XML_SUCCESS || dialogueId != id)
            continue;
        for (const auto* line = dialogue->FirstChildElement(); line; line = line->NextSiblingElement()) {
            const char* content = line->Attribute("content");
            lines.emplace_back(line->IntAttribute("anchor") != 0, content ? content : "");
        }
    }
    return lines;
}

std::string TalkNode::getContentByLength(int count) const
{
    const std::vector<std::string_view> characters = engine::Utf8::characters(m_content);
    const auto end = static_cast<std::size_t>(std::clamp(count, 0, m_length));

    std::string text;
    int copied = 0;
    // A pulled-up mark advances next but not copied. With count 9 and a comma tenth in a line of
    // twelve, ten characters and a line break come back.
    for (std::size_t next = 0; next < end;) {
        text += characters[next++];
        if (++copied % kRowLength != 0)
            continue;
        if (next < characters.size() && next_char_is_fuhao(characters[next]))
            text += characters[next++];
        text += '\n';
    }
    return text;
}

bool TalkNode::next_char_is_fuhao(std::string_view character) const
{
    // A mark that ends the line is left where it falls.
    constexpr std::ptrdiff_t kLastBytes = 4;
    // Both marks take three bytes in UTF-8, so one that ends the content gives 3 and fails the
    // test.
    const std::ptrdiff_t bytesLeft = m_content.data() + m_content.size() - character.data();
    return bytesLeft > kLastBytes && (character == "，" || character == "！");
}
