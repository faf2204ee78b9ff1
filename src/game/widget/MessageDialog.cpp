/*
 * Gives the small dialogs their board and buttons, and wraps each button's callback so that an
 * empty one still clicks and, if wanted, closes the dialog.
 */
#include "game/widget/MessageDialog.h"

#include "engine/ui/Menu.h"
#include "game/widget/Scenery.h"
#include "game/widget/UiUtil.h"

void MessageDialog::addBoard(engine::Node* content)
{
    addAt(*this, spriteOf("achieve/dialog_bg.png"), {320, 616});
    if (content)
        addAt(*this, anchored(content, engine::kAnchorCentre), {320, 648});
}

MessageDialog::Callback MessageDialog::answer(Callback callback)
{
    return [callback = std::move(callback)] {
        if (callback)
            callback();
        UiUtil::playSound(BK_SOUND_NO::Click);
    };
}

MessageDialog::Callback MessageDialog::answerAndClose(Callback callback)
{
    return [this, press = answer(std::move(callback))] {
        // The callback or the removal may release the last reference; this one keeps the dialog
        // alive until the press is done.
        const engine::RefPtr<Node> keepAlive(this);
        press();
        removeAllChildren();
        removeFromParent();
    };
}

void MessageDialog::addButton(engine::MenuItem* button, engine::Vec2 position)
{
    if (!m_menu)
        m_menu = addAt(*this, engine::Menu::create(), {});
    addAt(*m_menu, button, position);
}
