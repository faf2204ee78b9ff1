#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string_view>

namespace engine {

/// What typed text goes to. It must detach before it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// UTF-8; the enter key arrives as a line feed.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

/// Hears of the keyboard opening, for as long as it exists.
class KeyboardObserver {
public:
    KeyboardObserver();
    KeyboardObserver(const KeyboardObserver&) = delete;
    KeyboardObserver& operator=(const KeyboardObserver&) = delete;
    virtual ~KeyboardObserver();

    /// `covered` is the part of the view that the keyboard hides, in design pixels; empty on the desktop.
    virtual void keyboardWillShow(const Rect& covered) = 0;
};

/// Connects the host's keyboard with one receiver at a time.
namespace TextInput {

/// Opens the keyboard, in place of any other receiver.
void attach(TextReceiver* receiver);
/// Closes the keyboard, if `receiver` has it.
void detach(const TextReceiver* receiver);
TextReceiver* receiver();

/// The host's side. Its function opens or closes the keyboard and returns the area that this covers.
void setKeyboard(std::function<Rect(bool open)> keyboard);
void insertText(std::string_view text);
void deleteBackward();

} // namespace TextInput

} // namespace engine
