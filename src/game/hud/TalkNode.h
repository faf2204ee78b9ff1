#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of a stage's briefing.
class TalkNode {
public:
    TalkNode(bool anchor, std::string content);

    /// The lines of every dialogue of the XML `table` that has that id; none when the table is malformed.
    static std::vector<TalkNode> parseDialogue(std::string_view table, int id);

    /// True when headquarters speaks, false for the pilot.
    bool getAnchor() const { return m_anchor; }
    const std::string& getContent() const { return m_content; }
    /// In characters.
    int getContentLength() const { return m_length; }
    /// The first `count` characters in rows of nine. A comma or exclamation mark stays on the row it follows.
    std::string getContentByLength(int count) const;

private:
    /// `character` is a view into the content.
    bool next_char_is_fuhao(std::string_view character) const;

    bool m_anchor;
    std::string m_content;
    int m_length = 0;
};
