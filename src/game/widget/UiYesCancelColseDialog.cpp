/*
 * Puts the caller's content on the board and then adds three buttons at fixed points. Each
 * call-back is moved from create() through init() into the handler of its button. Whether a button
 * closes the dialog depends only on the wrapper chosen there, answerAndClose() or answer().
 */
#include "game/widget/UiYesCancelColseDialog.h"

#include "game/widget/CloseButton.h"

using engine::MenuItem;

UiYesCancelColseDialog* UiYesCancelColseDialog::create(engine::Node* content, Callback onOk, Callback onCancel,
                                                       Callback onClose)
{
    return engine::create<UiYesCancelColseDialog>(content, std::move(onOk), std::move(onCancel), std::move(onClose));
}

bool UiYesCancelColseDialog::init(engine::Node* content, Callback onOk, Callback onCancel, Callback onClose)
{
    addBoard(content);
    addButton(MenuItem::create("ui/close_up.jpeg", "ui/close_down.jpeg", answerAndClose(std::move(onOk))), {193, 578});
    addButton(MenuItem::create("ui/feedback_up.jpeg", "ui/feedback_down.jpeg", answer(std::move(onCancel))),
              {447, 578});
    addButton(MenuItem::create(BKGetCloseBtnNormal(), BKGetCloseBtnPressed(), answerAndClose(std::move(onClose))),
              {574, 680});
    return true;
}
