#pragma once

#include "engine/ui/MenuItem.h"
#include "game/widget/ModalLayer.h"

#include <functional>

/// What the small dialogs share. They run no actions of their own; the caller places and animates them.
class MessageDialog : public ModalLayer {
public:
    using Callback = std::function<void()>;

protected:
    /// The standard board, with `content`, if any, in its middle.
    void addBoard(engine::Node* content);
    /// The press of a button that runs `callback`, if any, and clicks.
    static Callback answer(Callback callback);
    /// The same, and then closes the dialog.
    Callback answerAndClose(Callback callback);
    /// All of a dialog's buttons are in one menu, which is added with the first of them.
    void addButton(engine::MenuItem* button, engine::Vec2 position);

private:
    engine::Node* m_menu = nullptr;
};
