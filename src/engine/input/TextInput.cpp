/*
 * Passes typed text from the host to the attached receiver and tells observers when the keyboard
 * opens. Receivers and observers are held as plain pointers, so each must leave before it dies;
 * observers do so in their destructor.
 */
#include "engine/input/TextInput.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TextReceiver* attached = nullptr;
std::function<Rect(bool)> hostKeyboard;

std::vector<KeyboardObserver*>& observers()
{
    static auto* all = new std::vector<KeyboardObserver*>;
    return *all;
}

void openKeyboard()
{
    const Rect covered = hostKeyboard ? hostKeyboard(true) : Rect();
    // Walks a copy, and looks each observer up in the live list first, because an earlier one may
    // have destroyed it.
    for (KeyboardObserver* observer : std::vector(observers())) {
        if (std::ranges::find(observers(), observer) != observers().end())
            observer->keyboardWillShow(covered);
    }
}

void closeKeyboard()
{
    if (hostKeyboard)
        hostKeyboard(false);
}

} // namespace

KeyboardObserver::KeyboardObserver()
{
    observers().push_back(this);
}

KeyboardObserver::~KeyboardObserver()
{
    std::erase(observers(), this);
}

namespace TextInput {

void attach(TextReceiver* receiver)
{
    attached = receiver;
    openKeyboard();
}

void detach(const TextReceiver* receiver)
{
    // A receiver that was already replaced must not close the keyboard of its successor.
    if (attached != receiver)
        return;
    attached = nullptr;
    closeKeyboard();
}

TextReceiver* receiver()
{
    return attached;
}

void setKeyboard(std::function<Rect(bool)> keyboard)
{
    hostKeyboard = std::move(keyboard);
}

void insertText(std::string_view text)
{
    if (attached)
        attached->insertText(text);
}

void deleteBackward()
{
    if (attached)
        attached->deleteBackward();
}

} // namespace TextInput

} // namespace engine
