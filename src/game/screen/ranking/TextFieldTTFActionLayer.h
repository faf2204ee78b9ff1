#pragma once

#include "engine/ui/TextField.h"
#include "game/screen/ranking/KeyboardNotificationLayer.h"

/// The nickname field. It takes up to six ASCII letters and digits, which fly in and out as they are typed and
/// deleted. The filtered text becomes the stored nickname, and is saved when the keyboard closes.
class TextFieldTTFActionLayer : public KeyboardNotificationLayer, private engine::TextFieldDelegate {
public:
    /// Null when the font is missing.
    static TextFieldTTFActionLayer* create() { return engine::create<TextFieldTTFActionLayer>(); }
    bool init();

    /// Closes the keyboard if it is open, which stores all that was typed.
    void finishTyping() { m_field->detachWithIME(); }
    const engine::TextField& field() const { return *m_field; }

private:
    void onClickTrackNode(bool clicked) override;
    bool onTextFieldAttachWithIME(engine::TextField& field) override;
    bool onTextFieldDetachWithIME(engine::TextField& field) override;
    bool onTextFieldInsertText(engine::TextField& field, std::string_view text) override;
    bool onTextFieldDeleteBackward(engine::TextField& field, std::string_view deleted) override;

    void alternatePlaceholders();
    void storeNickname();
    void flyIn(std::string_view text);
    void flyOut(std::string_view text);

    engine::TextField* m_field = nullptr;
};
