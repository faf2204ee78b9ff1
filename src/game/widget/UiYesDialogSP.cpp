/*
 * Puts the caller's content on the board and adds one button, whose handler takes over the
 * call-back given to create().
 */
#include "game/widget/UiYesDialogSP.h"

UiYesDialogSP* UiYesDialogSP::create(engine::Node* content, Callback onOk)
{
    return engine::create<UiYesDialogSP>(content, std::move(onOk));
}

bool UiYesDialogSP::init(engine::Node* content, Callback onOk)
{
    addBoard(content);
    addButton(
        engine::MenuItem::create("button/btn_ok.png", "button/btn_ok_pressed.png", answerAndClose(std::move(onOk))),
        {320, 578});
    return true;
}
