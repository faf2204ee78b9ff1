/*
 * Keeps the typed text and a label that shows it, or the placeholder while there is none. Keyboard
 * input arrives through `insertText` and `deleteBackward`, which ask the delegate before they
 * change the text. Changes of text, placeholder and colour end in `refresh`, which brings the
 * label and the content size up to date. The label is made in `init`, so `refresh`, `setOpacity`
 * and `draw` need `init` to have succeeded.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"

namespace engine {

TextField* TextField::create(std::string_view placeholder, std::string_view font, float size)
{
    return engine::create<TextField>(placeholder, font, size);
}

TextField::~TextField()
{
    TextInput::detach(this);
}

bool TextField::init(std::string_view placeholder, std::string_view font, float size)
{
    m_label.reset(Label::create(placeholder, font, size));
    if (!m_label)
        return false;
    m_label->setAnchorPoint({});
    setAnchorPoint(kAnchorCentre);
    setPlaceHolder(placeholder);
    return true;
}

bool TextField::attachWithIME()
{
    if (m_delegate && m_delegate->onTextFieldAttachWithIME(*this))
        return false;
    if (!isAttached())
        TextInput::attach(this);
    return true;
}

bool TextField::detachWithIME()
{
    // The delegate may let go of the field; this reference keeps it alive until the call returns.
    const RefPtr<TextField> keepAlive(this);
    if (!isAttached() || (m_delegate && m_delegate->onTextFieldDetachWithIME(*this)))
        return false;
    TextInput::detach(this);
    return true;
}

void TextField::setString(std::string_view text)
{
    m_text = std::string(text);
    refresh();
}

int TextField::getCharCount() const
{
    return static_cast<int>(Utf8::characters(m_text).size());
}

void TextField::setPlaceHolder(std::string_view placeholder)
{
    m_placeholder = std::string(placeholder);
    refresh();
}

void TextField::setPlaceHolderColor(Color color)
{
    m_placeholderColor = color;
    refresh();
}

void TextField::insertText(std::string_view text)
{
    const RefPtr<TextField> keepAlive(this);
    const auto refused = [this](std::string_view part) {
        return m_delegate && m_delegate->onTextFieldInsertText(*this, part);
    };

    // Of "ab", a line feed and "cd", only "ab" is appended; the line feed is then offered by
    // itself, and "cd" is dropped.
    const std::string_view typed = text.substr(0, text.find('\n'));
    if (!typed.empty() && !refused(typed))
        setString(m_text + std::string(typed));
    // `typed` is shorter than `text` only when a line feed was found.
    if (typed.size() < text.size() && !refused("\n"))
        detachWithIME();
}

void TextField::deleteBackward()
{
    if (m_text.empty())
        return;
    const RefPtr<TextField> keepAlive(this);
    // Both strings are copied before the delegate is asked, because it may change `m_text`.
    const std::string deleted(Utf8::characters(m_text).back());
    const std::string rest = m_text.substr(0, m_text.size() - deleted.size());
    if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(*this, deleted))
        setString(rest);
}

void TextField::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    // The label is no child of the field and is drawn by hand, so it has to be told.
    m_label->setOpacity(opacity);
}

void TextField::setColor(Color color)
{
    Node::setColor(color);
    refresh();
}

void TextField::onExit()
{
    TextInput::detach(this);
    Node::onExit();
}

void TextField::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_delegate || !m_delegate->onDraw(*this))
        m_label->visit(renderer, toWorld);
}

void TextField::refresh()
{
    m_label->setString(m_text.empty() ? m_placeholder : m_text);
    m_label->setColor(m_text.empty() ? m_placeholderColor : getColor());
    setContentSize(m_label->getContentSize());
}

} // namespace engine
