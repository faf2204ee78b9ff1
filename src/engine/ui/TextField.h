#pragma once

#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Label;
class TextField;

/// True from any of these refuses what the field was about to do. They may set the field's text.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(TextField& /*field*/) { return false; }
    /// Only while the field is attached.
    virtual bool onTextFieldDetachWithIME(TextField& /*field*/) { return false; }
    /// Before `text` is appended. A line feed comes by itself, and detaches the field.
    virtual bool onTextFieldInsertText(TextField& /*field*/, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField& /*field*/, std::string_view /*deleted*/) { return false; }
    virtual bool onDraw(const TextField& /*field*/) { return false; }
};

/// One line of typed text, anchored at its centre, which shows a placeholder while it is empty. Its content size is
/// that of what it shows. Leaving the scene closes its keyboard, without asking the delegate.
/// To hear of the keyboard, derive from `KeyboardObserver`.
class TextField : public Node, public TextReceiver {
public:
    /// Null, with an error logged, when the font is missing.
    static TextField* create(std::string_view placeholder, std::string_view font, float size);
    ~TextField() override;
    bool init(std::string_view placeholder, std::string_view font, float size);

    /// Not kept alive; null for none.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    /// Opens the keyboard. False when the delegate refused.
    bool attachWithIME();
    /// Closes the keyboard. False when the field was not attached or the delegate refused.
    bool detachWithIME();
    bool isAttached() const { return TextInput::receiver() == this; }

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }
    int getCharCount() const;
    void setPlaceHolder(std::string_view placeholder);
    /// `setColor` colours the typed text.
    void setPlaceHolderColor(Color color);

    void insertText(std::string_view text) override;
    void deleteBackward() override;

    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color color) override;
    void onExit() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void refresh();

    RefPtr<Label> m_label;
    TextFieldDelegate* m_delegate = nullptr;
    std::string m_text;
    std::string m_placeholder;
    static constexpr Color kMidGrey{127, 127, 127};

    Color m_placeholderColor = kMidGrey;
};

} // namespace engine
